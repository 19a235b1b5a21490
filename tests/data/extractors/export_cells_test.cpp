// Every exporter over a query's table: the text written from the compact cells equals the
// one written once the rows are made, and texts that are not UTF-8 are written valid,
// reported, counted and loaded back by the matching loader.
#include "data_fixture.hpp"

namespace data_test {
namespace {

struct Format {
    const char* label;
    std::function<gpointer()> make;
    Options options;
};

const std::vector<Format>& formats() {
    static const std::vector<Format> all = {
        {"csv", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_dsv_extractor_new("csv")); },
         {{"NULL_VALUE", "NULL"}}},
        {"json", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_json_extractor_new("json")); }, {}},
        {"xml", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_xml_extractor_new("xml")); }, {}},
        {"xml attributes",
         [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_xml_extractor_new("xml")); },
         {{"STORAGE", "attribute"}}},
        {"html", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_html_extractor_new("html")); }, {}},
        {"markdown", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_markdown_extractor_new("md")); },
         {}},
        {"insert", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_sql_insert_extractor_new()); },
         {{"TABLENAME", "t"}}},
        {"update", [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_sql_update_extractor_new()); },
         {{"TABLENAME", "s.t"}}},
    };
    return all;
}

Ref<TableModel> query(Database& db, const std::string& sql) {
    GError* error = nullptr;
    auto table = Ref<TableModel>::adopt(tarvelin_rezezadovu_contracts_database_iconnection_execute_as_model(
        db.connection(), sql.c_str(), FALSE, &error));
    EXPECT_EQ(test::describe(error), "(none)") << sql;
    return table;
}

guint64 replaced_texts(gpointer extractor) {
    return tarvelin_rezezadovu_supports_data_extractors_base_extractor_get_replaced_texts(
        static_cast<TarvelinRezezadovuSupportsDataExtractorsBaseExtractor*>(extractor));
}

bool utf8(const std::string& text) { return g_utf8_validate(text.data(), gssize(text.size()), nullptr); }

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found; (found = text.find(at, start)) != std::string::npos; start = found + 1)
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Each format, to a text and to a file, from a query's cells and from its made rows.
void expect_cells_as_rows(Database& db, const std::string& sql) {
    test::TempDir dir;
    for (const auto& f : formats()) {
        SCOPED_TRACE(std::string(db.product()) + " " + f.label);
        Made extractor(f.make(), f.options);
        auto cells = export_text(extractor, *query(db, sql));
        EXPECT_EQ(cells.error, "(none)");
        EXPECT_GT(cells.rows, 0);
        auto made = query(db, sql);
        ASSERT_GT(made->get_rows().size(), 0);  // makes every row
        auto rows = export_text(extractor, *made);
        EXPECT_EQ(rows.text, cells.text);
        EXPECT_EQ(rows.rows, cells.rows);
        EXPECT_EQ(export_file(extractor, *query(db, sql), dir.file("cells")).text, cells.text);
        EXPECT_EQ(export_file(extractor, *made, dir.file("rows")).text, cells.text);
        EXPECT_EQ(replaced_texts(extractor), 0u);
    }
}

// ---------------------------------------------------------------- cells and rows

TEST(ExportCells, EveryFormatFromTheCellsAsFromTheRows_SQLite) {
    SqliteDatabase db;
    // Every storage class, 64-bit extremes, NULLs, non-ASCII and the characters each form
    // escapes; a text in an INTEGER column and a number in a TEXT one, as SQLite keeps them.
    db.run("CREATE TABLE k (i INTEGER, r REAL, t TEXT, b BLOB, n NUMERIC, d DATE, flag BOOLEAN)");
    db.run("INSERT INTO k VALUES (9223372036854775807, 0.1, 'ß→日本 <a href=\"x\">&amp;</a>', x'00ff10', 12.50, "
           "'2024-02-29', 1), (-9223372036854775808, -1e300, 'a|b\r\nc\nd, \"q\" it''s \\', x'', 7, "
           "'1999-12-31 23:59:59', 0), (NULL, NULL, NULL, NULL, NULL, NULL, NULL), (0, 3.0, '', x'41', 'text', "
           "'not a date', 'yes'), ('12', 2.5, 42, 'as text', -0.0, NULL, NULL)");
    expect_cells_as_rows(db, "SELECT * FROM k ORDER BY rowid");
}

TEST(ExportCells, EveryFormatFromTheCellsAsFromTheRows_PostgreSQL) {
    if (server_missing("PostgreSQL")) GTEST_SKIP() << "no PostgreSQL test server";
    auto db = open_database("PostgreSQL");
    ASSERT_TRUE(db);
    db->run("CREATE TABLE k (b boolean, s smallint, i integer, l bigint, r real, d double precision, "
            "m numeric(30,10), c money, t text, v varchar(20), by bytea, dt date, ts timestamp, tz timestamptz, "
            "u uuid, j jsonb, x xml, iv interval)");
    db->run("INSERT INTO k VALUES (true, -32768, 2147483647, -9223372036854775808, 1.5, 0.1, "
            "12345678901234567890.0123456789, 12.34, 'ß→日本 <&> | \"', 'a,b', '\\x00ff', '2024-02-29', "
            "'2024-02-29 12:34:56.789', '2024-02-29 12:34:56+02', 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11', "
            "'{\"a\": [1, 2]}', '<p>x</p>', '1 day 02:03:04'), "
            "(false, 0, 0, 9223372036854775807, 'NaN', '-Infinity', -0.5, -1, '', '', '', NULL, NULL, NULL, "
            "NULL, 'null', NULL, NULL), "
            "(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL), "
            // Reals of every digit, negative zero, the ends of the exponents, date-times with
            // fractions and at the ends of the years a date-time holds.
            "(true, 32767, -2147483648, 1, '-0', 0.30000000000000004, 0.0000000001, 0, 'x', 'y', '\\x', "
            "'0001-01-01', '1969-12-31 23:59:59.999999', '9999-12-31 23:59:59.5+00', NULL, '[]', NULL, '-1 us'), "
            "(false, -1, 1, 2, 3.4028235e38, 5e-324, 1e-10, 0.01, 'z', 'w', NULL, '9999-12-31', "
            "'0001-01-01 00:00:00', '1970-01-01 00:00:00.000001+00', NULL, '{}', NULL, '0'), "
            "(NULL, NULL, NULL, 3, 1.17549435e-38, 1.7976931348623157e308, 123.4560000000, NULL, NULL, NULL, NULL, "
            "'2000-02-29', '2024-02-29 12:34:56.100', 'infinity', NULL, NULL, NULL, NULL)");
    expect_cells_as_rows(*db, "SELECT * FROM k ORDER BY l NULLS LAST");
}

TEST(ExportCells, EveryFormatFromTheCellsAsFromTheRows_MariaDB) {
    if (server_missing("MariaDB")) GTEST_SKIP() << "no MariaDB test server";
    auto db = open_database("MariaDB");
    ASSERT_TRUE(db);
    // Each integer width signed and unsigned, reals, decimals, date-times with fractions,
    // times beyond a day, texts, bytes and enums.
    db->run("CREATE TABLE k (id int, ti tinyint, tu tinyint unsigned, si smallint, su smallint unsigned, "
            "mi mediumint, i int, iu int unsigned, b bigint, bu bigint unsigned, f float, d double, "
            "m decimal(30,10), dt date, ts datetime(6), t0 datetime, tm time(3), y year, v varchar(40), bl blob, "
            "e enum('a','b'), bo boolean)");
    db->run("INSERT INTO k VALUES "
            "(1, -128, 255, -32768, 65535, -8388608, -2147483648, 4294967295, -9223372036854775808, "
            "18446744073709551615, 3.40282e38, 5e-324, 12345678901234567890.0123456789, '1000-01-01', "
            "'1969-12-31 23:59:59.999999', '9999-12-31 23:59:59', '-838:59:59.000', 1901, 'ß→日本 <&> | \"', "
            "x'00ff', 'a', true), "
            "(2, 127, 0, 32767, 0, 8388607, 2147483647, 0, 9223372036854775807, 9223372036854775808, -0.0, "
            "0.30000000000000004, -0.5, '2024-02-29', '2024-02-29 12:34:56.100000', '1970-01-01 00:00:00', "
            "'838:59:59.999', 2155, '', x'', 'b', false), "
            "(3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL)");
    expect_cells_as_rows(*db, "SELECT * FROM k ORDER BY id");
}

// A table of cases every writer must keep byte for byte: each storage class, NULLs, empty
// texts, quotes, delimiters and line ends, reals of 17 digits, negative zero, the ends of
// the exponent range, 64-bit extremes, exact decimals, date-times with and without
// fractions (and texts that only look like them), booleans and binary cells. Also the
// first columns' types come from row 1 here, so later rows hold other storage classes.
void create_cases(Database& db) {
    db.run("CREATE TABLE k (id INTEGER, i INTEGER, r REAL, t TEXT, b BLOB, n NUMERIC, d DATE, ts TIMESTAMP, "
           "dt DATETIME, flag BOOLEAN, f FLOAT, dec DECIMAL(30,10))");
    db.run("INSERT INTO k VALUES "
           "(1, 9223372036854775807, 0.1, 'ß→日本 <a href=\"x\">&amp;</a>', x'00ff10', 12.50, '2024-02-29', "
           "'2024-02-29 12:34:56.789', '2024-02-29 12:34:56', 1, 1.5, '12345678901234567890.0123456789'), "
           "(2, -9223372036854775808, -1e300, 'a|b' || char(13,10) || 'c' || char(10) || 'd, \"q\" it''s \\', x'', 7, "
           "'1999-12-31 23:59:59', '1969-12-31 23:59:59.5', '1970-01-01 00:00:00.000001', 0, -0.0, '-0.5'), "
           "(3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
           "(4, 0, 3.0, '', x'41', 'text', 'not a date', '0001-01-01 00:00:00', '9999-12-31 23:59:59.999999', 'yes', "
           "1e308, '1e-5'), "
           "(5, '12', 0.30000000000000004, 42, 'as text', -0.0, '0001-01-01', '1900-02-28 23:59:60', "
           "'2038-01-19 03:14:08.1', 2, 5e-324, 'abc'), "
           "(6, 1, 2.2250738585072014e-308, ' lead', 'tail ', 1.7976931348623157e308, '9999-12-31', "
           "'2000-01-01T00:00:00', '2024-06-30 23:59:59.120', -1, 0.1, 0), "
           "(7, 2, 1.0/3, 'x,y', ',', 4611686018427387904, '1970-01-01', '1582-10-10 12:00:00', "
           "'2100-03-01 00:00:00.000100', 'true', 123456789012345678, 9223372036854775807), "
           "(8, 3, -123456.789e-250, '\"', '\"\"', -1, '2000-02-30', '2024-02-29 12:34:56.7890123', '', 1, 1e-7, "
           "-9223372036854775808), "
           "(9, 4, 1e16, char(239,187,191) || 'bom', 'NULL', 1e15, '2024-13-01', '12:34:56', '2024-02-29 24:00:00', "
           "0.5, 100, 1e100), "
           "(10, 5, 123456789.123456789, 'tab' || char(9) || 'x', x'ffd8ffe0', '3.14159265358979323846', '2024-2-9', "
           "'now', '2024-02-29 12:34', NULL, 'NaN', '')");
}

// The bytes each format wrote for the table of cases before the writers read the cells in
// place, checked in; the JSON file differs from them only where a cell of another kind than
// its column's type was written null. Delimited text also under other quoting and
// delimiters.
TEST(ExportCells, EveryFormatKeepsItsBytesOnATableOfCases) {
    SqliteDatabase db;
    create_cases(db);
    const std::string sql = "SELECT * FROM k ORDER BY id";
    expect_cells_as_rows(db, sql);
    std::vector<Format> all = formats();
    auto dsv = [] { return gpointer(tarvelin_rezezadovu_supports_data_extractors_dsv_extractor_new("csv")); };
    all.push_back({"csv always", dsv,
                   {{"QUOTATION_TIME", "always"}, {"DELIMITER_COLUMN", "||"}, {"ROW_PREFIX", "<"}, {"ROW_SUFFIX", ">"}}});
    all.push_back({"csv brackets", dsv,
                   {{"QUOTATION_LIST", "[-]-[[-]]"},
                    {"DELIMITER_COLUMN", "\t"},
                    {"DELIMITER_ROWNEW", "\r\n"},
                    {"QUOTATION_TIME", "other"}}});
    all.push_back({"csv defaults", dsv, {}});
    test::TempDir dir;
    for (const auto& f : all) {
        SCOPED_TRACE(f.label);
        std::string name = std::string("cases/") + f.label;
        for (char& c : name) c = c == ' ' ? '_' : c;
        Made extractor(f.make(), f.options);
        auto r = export_text(extractor, *query(db, sql));
        EXPECT_EQ(r.rows, 10);
        EXPECT_EQ(r.text, golden(name, r.text));
        EXPECT_EQ(export_file(extractor, *query(db, sql), dir.file("cases")).text, r.text);
    }
}

// SQLite gives each cell its own storage class, and a result column takes its type from its
// first row. JSON writes a cell by its column's type while its value is of that kind, and
// by its value's own kind otherwise: no number after a NULL first row is lost.
TEST(ExportCells, JsonWritesEachCellByItsOwnKindWhereTheColumnHasNoOneType) {
    SqliteDatabase db;
    db.run("CREATE TABLE m (id INTEGER, n INTEGER, r REAL, x)");
    db.run("INSERT INTO m VALUES (1, NULL, NULL, 5), (2, 42, 2.5, 'five'), (3, -9223372036854775808, -0.0, 5.5), "
           "(4, NULL, 1e300, x'41'), (5, 7, 3, NULL)");
    Made json(tarvelin_rezezadovu_supports_data_extractors_json_extractor_new("json"));
    auto r = export_text(json, *query(db, "SELECT n, r, x FROM m ORDER BY id"));
    ASSERT_EQ(r.error, "(none)");
    auto loaded = load_text(json, r.text);
    ASSERT_EQ(loaded.error, "(none)");
    // n and r: NULL, then numbers; x: an integer column holding a text, a real and bytes.
    const std::vector<std::vector<std::string>> expected = {
        {"n", "r", "x"},        {"NULL", "NULL", "5"},    {"42", "2.5", "five"}, {"-9223372036854775808", "0.0", "5.5"},
        {"NULL", "1e+300", "A"}, {"7", "3.0", "NULL"}};
    EXPECT_EQ(loaded.cells(), expected);
    for (const char* kept : {"\"n\" : 42,", "\"r\" : 2.5,", "\"x\" : \"five\"", "\"x\" : 5.5", "\"r\" : 3.0,"})
        EXPECT_NE(r.text.find(kept), std::string::npos) << kept << "\n" << r.text;
    // A column of NULLs only stays null throughout.
    auto nulls = export_text(json, *query(db, "SELECT NULL AS z FROM m"));
    size_t written_null = 0;
    for (size_t at = 0; (at = nulls.text.find("\"z\" : null", at)) != std::string::npos; ++at) ++written_null;
    EXPECT_EQ(written_null, 5u) << nulls.text;
}

// Real text: the Unicode character database (every assigned character but the controls and
// surrogates, with its name and properties), exported both ways and loaded back unchanged.
TEST(ExportCells, TheUnicodeCharacterDatabaseFromItsCellsAndBack) {
    const char* file = "/usr/share/unicode/UnicodeData.txt";
    if (!exists(file)) GTEST_SKIP() << file << " is not installed (package unicode-data)";
    SqliteDatabase db;
    db.run("CREATE TABLE u (code INTEGER, ch TEXT, name TEXT, category TEXT, decimal INTEGER, upper TEXT)");
    std::string insert;
    int rows = 0;
    for (const auto& line : split(read_text(file), '\n')) {
        auto f = split(line, ';');
        if (f.size() < 13 || f[2] == "Cc" || f[2] == "Cs" || f[2] == "Co") continue;
        gunichar code = gunichar(std::stoul(f[0], nullptr, 16));
        char utf8[8] = {};
        g_unichar_to_utf8(code, utf8);
        auto quoted = [](const std::string& t) {
            std::string q = "'";
            for (char c : t) q += c == '\'' ? std::string("''") : std::string(1, c);
            return q + "'";
        };
        insert += std::string(insert.empty() ? "INSERT INTO u VALUES " : ", ") + "(" + std::to_string(code) + ", " +
                  quoted(utf8) + ", " + quoted(f[1]) + ", " + quoted(f[2]) + ", " + (f[6].empty() ? "NULL" : f[6]) +
                  ", " + (f[12].empty() ? "NULL" : quoted(f[12])) + ")";
        if (++rows % 2000 == 0) {
            db.run(insert);
            insert.clear();
        }
    }
    if (!insert.empty()) db.run(insert);
    ASSERT_GT(rows, 30000);
    const std::string sql = "SELECT code, ch, name, category, decimal, upper FROM u ORDER BY code";
    expect_cells_as_rows(db, sql);
    // Loaded back: the columns every row fills (a column whose first cell is NULL takes no
    // type from it, and JSON writes its cells by the column's type).
    const std::string filled = "SELECT code, ch, name, category FROM u ORDER BY code";
    auto expected = texts_of(*query(db, filled));
    for (const auto& f : formats()) {
        std::string label = f.label;
        if (label != "json" && label.rfind("xml", 0) != 0) continue;
        SCOPED_TRACE(label);
        Made extractor(f.make(), f.options);
        auto loaded = load_text(extractor, export_text(extractor, *query(db, filled)).text);
        EXPECT_EQ(loaded.error, "(none)");
        auto cells = loaded.cells();
        ASSERT_EQ(cells.size(), expected.size());
        for (size_t r = 0; r < cells.size(); ++r) {
            if (cells[r] != expected[r]) {
                ADD_FAILURE() << "row " << r << " differs";
                return;
            }
        }
    }
}

// ---------------------------------------------------------------- texts that are not UTF-8

// One cell per kind of broken sequence, each invalid byte as U+FFFD.
struct Broken {
    const char* label;
    const char* hex;      // the bytes, as SQLite reads them back as TEXT
    std::string written;  // what every format carries
};
const std::string R = "\xEF\xBF\xBD";
const std::vector<Broken>& broken() {
    static const std::vector<Broken> all = {
        {"bytes after a valid start", "61fffe62", "a" + R + R + "b"},
        {"lone continuation byte", "78807a", "x" + R + "z"},
        {"truncated sequence", "e282", R + R},
        {"overlong form", "c0af", R + R},
        {"encoded surrogate", "eda080", R + R + R},
        {"0xFF in non-ASCII text", "c39fff", "\xC3\x9F" + R},
    };
    return all;
}

// A table of one id column and one text column "te\xFF"xt" whose cells hold the broken
// texts, read from the cells of an SQLite query.
std::string broken_select() {
    std::string sql = "SELECT * FROM (";
    for (size_t i = 0; i < broken().size(); ++i) {
        if (i) sql += " UNION ALL ";
        sql += "SELECT " + std::to_string(i + 1) + " AS id, CAST(x'" + broken()[i].hex + "' AS TEXT) AS \"c\xFFx\"";
    }
    return sql + ") ORDER BY id";
}

TEST(ExportCells, TextsThatAreNotUtf8AreWrittenValidCountedAndReported) {
    SqliteDatabase db;
    const std::string name = "c" + R + "x";
    for (const auto& f : formats()) {
        SCOPED_TRACE(f.label);
        Made extractor(f.make(), f.options);
        test::LogCapture log;
        auto r = export_text(extractor, *query(db, broken_select()));
        EXPECT_EQ(r.error, "(none)");
        EXPECT_EQ(r.rows, gint(broken().size()));
        EXPECT_TRUE(utf8(r.text));
        for (const auto& b : broken()) EXPECT_NE(r.text.find(b.written), std::string::npos) << b.label;
        EXPECT_NE(r.text.find(name), std::string::npos);
        // Every cell and the column name, each once.
        EXPECT_EQ(replaced_texts(extractor), broken().size() + 1);
        EXPECT_EQ(log.count(G_LOG_LEVEL_WARNING, "not UTF-8"), int(broken().size() + 1));
        EXPECT_TRUE(log.contains(G_LOG_LEVEL_WARNING, "row 3, column \"" + name + "\""));
        EXPECT_TRUE(log.contains(G_LOG_LEVEL_WARNING, "the name of column 2"));
        for (const auto& record : log.records()) EXPECT_TRUE(utf8(record.message)) << "a value in the log";

        // A file carries the same; the count starts again with each export.
        test::TempDir dir;
        EXPECT_EQ(export_file(extractor, *query(db, broken_select()), dir.file("out")).text, r.text);
        EXPECT_EQ(replaced_texts(extractor), broken().size() + 1);
        EXPECT_EQ(export_text(extractor, *query(db, "SELECT 1 AS id, 'fine' AS c")).error, "(none)");
        EXPECT_EQ(replaced_texts(extractor), 0u);
    }
}

// A table of broken texts names the first hundred, then gives the count in one line.
TEST(ExportCells, ManyBrokenTextsAreCountedWithoutALinePerCell) {
    SqliteDatabase db;
    Made json(tarvelin_rezezadovu_supports_data_extractors_json_extractor_new("json"));
    test::LogCapture log;
    auto r = export_text(json, *query(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                          "250) SELECT i, CAST(x'ff' AS TEXT) AS c FROM n"));
    EXPECT_EQ(r.rows, 250);
    EXPECT_EQ(replaced_texts(json), 250u);
    EXPECT_EQ(log.count(G_LOG_LEVEL_WARNING, "row "), 100);
    EXPECT_EQ(log.count(G_LOG_LEVEL_WARNING), 101);
    EXPECT_TRUE(log.contains(G_LOG_LEVEL_WARNING, "250 texts in all were not UTF-8"));
}

TEST(ExportCells, ExportsOfTextsThatAreNotUtf8LoadBack) {
    SqliteDatabase db;
    std::vector<std::vector<std::string>> expected = {{"id", "c" + R + "x"}};
    for (size_t i = 0; i < broken().size(); ++i) expected.push_back({std::to_string(i + 1), broken()[i].written});
    test::LogCapture quiet;
    for (const auto& f : formats()) {
        std::string label = f.label;
        if (label != "csv" && label != "json" && label.rfind("xml", 0) != 0) continue;
        SCOPED_TRACE(label);
        Made extractor(f.make(), f.options);
        auto r = export_text(extractor, *query(db, broken_select()));
        ASSERT_EQ(r.error, "(none)");
        auto loaded = load_text(extractor, r.text);
        EXPECT_EQ(loaded.error, "(none)");
        EXPECT_EQ(loaded.cells(), expected);
    }
}

}  // namespace
}  // namespace data_test
