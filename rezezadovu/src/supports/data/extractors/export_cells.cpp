#include "rezezadovu/supports/data/extractors/export_cells.hpp"

#include <cstring>

#include "providers/gobj/log.hpp"

TARVELIN_LOG_TAG("export_cells")

namespace tarvelin::rezezadovu::supports::data::extractors {

namespace {
// A table of broken texts would otherwise write a line per cell.
constexpr guint64 kNamed = 100;
}  // namespace

ExportCells::ExportCells(const providers::contracts::TableModel& model)
    : model_(model), rows_(model.list_n_items()) {
    std::string repaired;
    for (const auto& column : model.get_columns()) {
        std::string name = column->get_name().value_or("");
        bool was_valid = true;
        std::string_view valid = valid_utf8(name, repaired, was_valid);
        if (!was_valid && ++replaced_ <= kNamed) {
            tlog_warning("the name of column %zu is not UTF-8: written with U+FFFD for each invalid byte",
                         names_.size() + 1);
        }
        names_.emplace_back(valid);
        types_.push_back(column->get_data_type());
    }
    cells_.resize(names_.size());
    spaces_.resize(names_.size());
    repaired_.resize(names_.size());
}

ExportCells::~ExportCells() {
    if (replaced_ > kNamed)
        tlog_warning("%" G_GUINT64_FORMAT " texts in all were not UTF-8 and were written with U+FFFD (the first %"
                     G_GUINT64_FORMAT " named above)",
                     replaced_, kNamed);
}

namespace {
// Whether every byte is ASCII, eight at a time: most texts are, and skip the UTF-8 check.
bool all_ascii(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        guint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ull) return false;
    }
    for (; n > 0; ++p, --n) {
        if (static_cast<unsigned char>(*p) & 0x80) return false;
    }
    return true;
}
}  // namespace

void ExportCells::read(guint row) {
    row_ = row;
    if (!model_.exact_row(gint(row), cells_, spaces_)) {
        // A row made already (or a table without compact cells): through its values.
        for (size_t i = 0; i < cells_.size(); ++i) {
            auto& cell = cells_[i];
            cell = {};
            auto text = model_.exact_text(gint(i), gint(row), cell.value_type);
            if (!text) continue;
            spaces_[i].text = std::move(*text);
            cell.text = spaces_[i].text;
        }
    }
    for (size_t i = 0; i < cells_.size(); ++i) {
        auto& cell = cells_[i];
        if (!cell.text || cell.ascii || all_ascii(*cell.text)) continue;
        bool was_valid = true;
        cell.text = valid_utf8(*cell.text, repaired_[i], was_valid);
        if (!was_valid && ++replaced_ <= kNamed) {
            tlog_warning("row %u, column \"%s\": a text that is not UTF-8, written with U+FFFD for each invalid byte",
                         row + 1, names_[i].c_str());
        }
    }
}

}  // namespace tarvelin::rezezadovu::supports::data::extractors
