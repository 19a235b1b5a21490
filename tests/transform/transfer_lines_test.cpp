// The counted line of each copied row shows that row's own INSERT. The copy writes it
// from the page's cells; here it must equal the text the target's statement gives when
// handed the row's value objects one by one (pack_value of each value's exact text, bytes
// as their hexadecimal digits, then build_sql_insert with the copy's insert clause), for
// every kind of value each product reads: NULL, empty text, texts with quotes, tabs,
// newlines, backslashes and non-ASCII letters, bytes with a zero byte and bytes that read
// as text, 64-bit extremes, reals, exact decimals, dates and times with fractions.
#include "endpoints.hpp"
#include "providers/contracts/value_binary.hpp"
#include "providers/gobj/call.hpp"
#include "rezezadovu/transform/transform_job.hpp"
#include "support/driver_checks.hpp"
#include "support/facade_log.hpp"

namespace transform_test {
namespace {

using providers::contracts::DataType;
using providers::contracts::ValueBinary;
using rezezadovu::contracts::database::IConnection;
using rezezadovu::contracts::database::IStatement;
using StatementVt = IStatement::Vtable;

struct Case {
    const char* name;
    EndpointMaker source, target;
    const char* source_server;
    const char* target_server;
    // The table's columns after "id", and its rows' values after the key, in the source's SQL.
    const char* columns;
    std::vector<const char*> rows;
    // Whether the source's key is an identity column that takes no given value (its
    // copies need the target's insert clause).
    bool identity = false;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
    const char* sqlite_columns = "t TEXT, i INTEGER, r REAL, b BLOB, n NUMERIC";
    const std::vector<const char*> sqlite_rows = {
        "NULL, NULL, NULL, NULL, NULL",
        "'', 9223372036854775807, 0.1, X'00FF10', 1234567.5",
        "'it''s \"q\" -- ;', -9223372036854775808, -1e300, X'41', -0.25",
        "'line' || char(10) || 'next' || char(9) || 'tab \\ end', 0, 1.5e-9, X'', 0",
        "'Zoë ñ 日本 ✓', -1, 3.0, X'C3A9', 12345678901234567890",
    };
    const char* pg_columns =
        "t text, i bigint, s smallint, r double precision, b bytea, n numeric(30,10), ts timestamp(6), "
        "d date, tm time(3), f boolean";
    const std::vector<const char*> pg_rows = {
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "'', 9223372036854775807, 32767, 0.1, '\\x00ff10', 12345678901234567890.0123456789, "
        "'2024-02-29 12:34:56.123456', '2024-02-29', '23:59:59.5', true",
        "E'line\\nnext\\ttab \\\\ end', -9223372036854775808, -32768, -1e300, '\\x41', -0.25, "
        "'1970-01-01 00:00:00', '0001-01-01', '00:00:00', false",
        "'Zoë ñ 日本 ✓', 0, 0, 3.0, '\\x', 0, '2038-01-19 03:14:07.000001', '9999-12-31', '12:00:00.001', NULL",
    };
    const char* my_columns =
        "t text, i bigint, u bigint unsigned, r double, b blob, n decimal(30,10), ts datetime(6), bt bit(8), "
        "tu tinyint unsigned";
    const std::vector<const char*> my_rows = {
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "'', 9223372036854775807, 18446744073709551615, 0.1, X'00FF10', 12345678901234567890.0123456789, "
        "'2024-02-29 12:34:56.123456', b'10100101', 255",
        "'line\\nnext\\ttab \\\\ end', -9223372036854775808, 0, -1e300, X'41', -0.25, '1970-01-01 00:00:01', "
        "b'0', 0",
        "'Zoë ñ 日本 ✓', -1, 1, 3, X'', 0, '2038-01-19 03:14:07.000001', NULL, NULL",
    };
    return {
        {"SQLiteToSQLite", make_sqlite, make_sqlite, "SQLite", "SQLite", sqlite_columns, sqlite_rows},
        {"SQLiteToPostgreSQL", make_sqlite, make_pg, "SQLite", "PostgreSQL", sqlite_columns, sqlite_rows},
        {"SQLiteToMariaDB", make_sqlite, make_mariadb, "SQLite", "MariaDB", sqlite_columns, sqlite_rows},
        {"PostgreSQLToMariaDB", make_pg, make_mariadb, "PostgreSQL", "MariaDB", pg_columns, pg_rows},
        {"PostgreSQLToSQLite", make_pg, make_sqlite, "PostgreSQL", "SQLite", pg_columns, pg_rows},
        {"PostgreSQLIdentityToPostgreSQL", make_pg, make_pg, "PostgreSQL", "PostgreSQL", pg_columns, pg_rows, true},
        {"MariaDBToPostgreSQL", make_mariadb, make_pg, "MariaDB", "PostgreSQL", my_columns, my_rows},
        {"MariaDBToSQLite", make_mariadb, make_sqlite, "MariaDB", "SQLite", my_columns, my_rows},
    };
}

constexpr int kPage = 3;

// The INSERT of each row of the page after key `after` as the target's statement builds
// it from the row's value objects. A page is read on its own, as the copy reads it: its
// first cells may type its columns (SQLite).
std::vector<std::string> expected_lines(const Endpoint& source, const Endpoint& target, const std::string& clause,
                                        int after) {
    auto statement = rezezadovu::transform::statement_of(gobj::Ref<IConnection>::retain(target.connection.instance()));
    auto quote = [&](const char* name) { return gobj::call<&StatementVt::quote_identifier>(statement, name, ""); };
    GError* error = nullptr;
    const std::string sql = "SELECT * FROM " + source.q("lines") + " WHERE id > " + std::to_string(after) +
                            " ORDER BY id LIMIT " + std::to_string(kPage);
    auto* model = tarvelin_rezezadovu_contracts_database_iconnection_execute_as_model(source.c(), sql.c_str(), FALSE,
                                                                                      &error);
    EXPECT_EQ(error, nullptr);
    auto table = gobj::Ref<providers::contracts::TableModel>::adopt(model);
    std::vector<std::string> out;
    if (!table) return out;
    std::vector<std::string> names;
    std::vector<DataType> types;
    for (const auto& column : table->get_columns()) {
        names.push_back(quote(column->get_name().value_or("").c_str()));
        types.push_back(column->get_data_type());
    }
    for (auto row : table->get_rows()) {
        std::vector<std::string> values;
        for (size_t i = 0; i < names.size(); ++i) {
            auto value = row->get_value_at(static_cast<gint>(i));
            if (!value || value->get_is_null()) {
                values.push_back("NULL");
            } else if (auto* bytes = dynamic_cast<ValueBinary*>(value.get())) {
                DataType type = types[i] == TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_BLOB
                                    ? types[i]
                                    : TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_BINARY;
                values.push_back(gobj::call<&StatementVt::pack_value>(statement, type, bytes->to_hexadecimal()));
            } else {
                values.push_back(gobj::call<&StatementVt::pack_value>(statement, types[i], value->exact_text()));
            }
        }
        std::vector<gchar*> c_names, c_values;
        for (auto& n : names) c_names.push_back(n.data());
        for (auto& v : values) c_values.push_back(v.data());
        std::string sql = gobj::call<&StatementVt::build_sql_insert>(
            statement, target.schema, std::string("lines"), c_names.data(), static_cast<gint>(c_names.size()),
            c_values.data(), static_cast<gint>(c_values.size()));
        const size_t at = sql.find(") VALUES(");
        if (!clause.empty() && at != std::string::npos) sql.insert(at + 1, " " + clause);
        out.push_back(sql);
    }
    return out;
}

class TransferLines : public ::testing::TestWithParam<Case> {
protected:
    test::FacadeLog facade{rezezadovu::contracts::log::kRisky};
    test::LogCapture log;
    TempDir dir;
};

TEST_P(TransferLines, EachRowsLineIsTheInsertItsValuesBuild) {
    const Case& c = GetParam();
    auto source = c.source(dir, "source.db");
    TRANSFORM_REQUIRE(source, c.source_server);
    auto target = c.target(dir, "target.db");
    TRANSFORM_REQUIRE(target, c.target_server);
    const std::string key = c.identity ? "id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY" : "id int PRIMARY KEY";
    source->run("CREATE TABLE " + source->q("lines") + " (" + key + ", " + c.columns + ")");
    int id = 0;
    for (const char* row : c.rows) {
        ++id;
        if (c.identity)
            source->run("INSERT INTO " + source->q("lines") + " OVERRIDING SYSTEM VALUE VALUES (" +
                        std::to_string(id) + ", " + row + ")");
        else
            source->run("INSERT INTO " + source->q("lines") + " VALUES (" + std::to_string(id) + ", " + row + ")");
    }
    auto pairs = copy_options(*source, target->schema, {"lines"});
    pairs.push_back({transform_test::key("table", "lines", "BATCH"), std::to_string(kPage)});
    Outcome out = run_transfer(*source, *target, pairs);
    EXPECT_EQ(out.counts.failed, 0) << failures(out);

    std::vector<std::string> lines;
    for (const auto& line : out.lines) {
        const size_t at = line.find(" INSERT INTO ");
        // A row's line is its time stamp and its INSERT (a failed row's line adds the error).
        if (at == 23) lines.push_back(line.substr(at + 1));
    }
    std::vector<std::string> expected;
    for (int after = 0; after < id; after += kPage) {
        auto page = expected_lines(*source, *target, c.identity ? "OVERRIDING SYSTEM VALUE" : "", after);
        expected.insert(expected.end(), page.begin(), page.end());
    }
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(lines.size(), c.rows.size()) << failures(out);
    if (c.identity) {
        EXPECT_NE(lines.front().find(") OVERRIDING SYSTEM VALUE VALUES("), std::string::npos) << lines.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Products, TransferLines, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace transform_test
