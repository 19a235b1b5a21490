#include "providers/contracts/cell_store.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "providers/contracts/model_table.hpp"
#include "providers/contracts/reader_cells.hpp"
#include "providers/contracts/value_binary.hpp"
#include "providers/contracts/value_numeric.hpp"
#include "providers/contracts/value_string.hpp"

TARVELIN_LOG_TAG("cell_store")

namespace tarvelin::providers::contracts {

namespace {

constexpr guint kCellsPerChunk = 4096;
constexpr std::size_t kBlock = 64 * 1024;
// Past the first blocks and chunks, pieces of whole huge pages.
constexpr std::size_t kHuge = 2 * 1024 * 1024;
constexpr guint kCellsPerBigChunk = kHuge / sizeof(CellStore::Cell);
constexpr std::size_t kSmallBlocks = 32;

// `size` bytes, rounded up to whole huge pages, aligned on one and marked for them;
// `size` receives the bytes taken.
void* take_huge(std::size_t& size) {
    size = (size + kHuge - 1) / kHuge * kHuge;
    // Over-asked, then cut to the aligned part.
    void* p = mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kHuge - 1) / kHuge * kHuge;
    if (aligned > start) munmap(p, aligned - start);
    if (const std::size_t tail = start + kHuge - aligned) munmap(reinterpret_cast<void*>(aligned + size), tail);
    // Only advice: without huge pages the piece works the same.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

template <class T>
std::unique_ptr<T[], CellStore::Release> allocate(std::size_t count, bool huge) {
    std::size_t size = count * sizeof(T);
    if (huge) {
        void* p = take_huge(size);
        return std::unique_ptr<T[], CellStore::Release>(static_cast<T*>(p), CellStore::Release{size});
    }
    void* p = std::malloc(std::max<std::size_t>(size, 1));
    if (!p) throw std::bad_alloc();
    return std::unique_ptr<T[], CellStore::Release>(static_cast<T*>(p), CellStore::Release{});
}
constexpr gint64 kMicro = G_USEC_PER_SEC;

// The seconds between which every instant has a date-time in every zone: a year's margin
// inside GLib's range (years 1 to 9999), wider than any zone's offset.
gint64 unix_of(gint year) {
    GDateTime* dt = g_date_time_new_utc(year, 1, 1, 0, 0, 0);
    gint64 s = g_date_time_to_unix(dt);
    g_date_time_unref(dt);
    return s;
}
const gint64 kSafeFirst = unix_of(2);
const gint64 kSafeLast = unix_of(9999);

bool in_utc(GDateTime* dt) {
    const char* id = g_time_zone_get_identifier(g_date_time_get_timezone(dt));
    return g_date_time_get_utc_offset(dt) == 0 && id && std::strcmp(id, "UTC") == 0;
}

// The instant in UTC, microseconds included; none outside GLib's range.
gobj::DateTime from_microseconds(gint64 us) {
    gint64 seconds = us / kMicro, rest = us % kMicro;
    if (rest < 0) {
        rest += kMicro;
        --seconds;
    }
    GDateTime* dt = g_date_time_new_from_unix_utc(seconds);
    if (dt && rest) {
        GDateTime* exact = g_date_time_add(dt, rest);
        g_date_time_unref(dt);
        dt = exact;
    }
    return gobj::DateTime(dt);
}

// Writes what a getter gave into one cell.
struct StoreSink {
    using Cell = CellStore::Cell;
    CellStore& store;
    Cell* cell = nullptr;

    void set(CellStore::Kind kind, DataType type) {
        cell->kind = kind;
        cell->type = static_cast<guint16>(type);
        cell->length = 0;
    }
    void object(gobj::Ref<ValueObject> v, DataType type) {
        set(CellStore::kObject, type);
        cell->object = v.release();
    }
    void null() { set(CellStore::kNull, TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_DBNULL); }
    void integer(DataType t, gint64 v) {
        set(CellStore::kInteger, t);
        cell->integer = v;
    }
    void real(DataType t, double v) {
        set(CellStore::kReal, t);
        cell->real = v;
    }
    // The double and the server's digits side by side in the store's bytes.
    void exact_real(DataType t, double v, std::string_view text) {
        // A number's text is short: side by side on the stack, then kept in one copy.
        char both[sizeof v + 120];
        if (text.size() > sizeof both - sizeof v) return object(cells::from_real(t, v, text), t);
        std::memcpy(both, &v, sizeof v);
        std::memcpy(both + sizeof v, text.data(), text.size());
        set(CellStore::kExactReal, t);
        cell->data = store.keep(both, sizeof v + text.size());
        cell->length = static_cast<guint32>(text.size());
    }
    // A text or bytes too long for the cell's length is made into its object now.
    void text(DataType t, std::optional<std::string> v) {
        if (!v) return null();
        if (v->size() > G_MAXUINT32) return object(cells::from_text(t, std::move(*v)), t);
        text_view(t, v->data(), v->size());
    }
    void text_view(DataType t, const char* data, std::size_t length) {
        if (length > G_MAXUINT32) return object(cells::from_text(t, std::string(data, length)), t);
        set(CellStore::kText, t);
        cell->data = store.keep(data, length);
        cell->length = static_cast<guint32>(length);
    }
    // The column's fractional digits ride in the length, one up (0: none declared).
    void microseconds(DataType t, gint64 us, gint digits) {
        set(CellStore::kMicroseconds, t);
        cell->integer = us;
        cell->length = static_cast<guint32>(std::clamp(digits, -1, 6) + 1);
    }
    void bytes(DataType t, const std::vector<guint8>& v) {
        bytes_view(t, reinterpret_cast<const char*>(v.data()), v.size());
    }
    void bytes_view(DataType t, const char* data, std::size_t length) {
        if (length > G_MAXINT32)
            return object(cells::from_bytes(t, reinterpret_cast<const guint8*>(data), static_cast<gint32>(length)), t);
        set(CellStore::kBytes, t);
        cell->data = store.keep(data, length);
        cell->length = static_cast<guint32>(length);
    }
    // A cell the reader gave whole with its row.
    void peeked(const RowPeek::Cell& p) {
        using P = RowPeek::Cell;
        switch (p.kind) {
            case P::kInteger:
                return integer(p.type, p.integer);
            case P::kReal:
                return real(p.type, p.real);
            case P::kText:
                return text_view(p.type, p.data, p.length);
            case P::kBytes:
                return bytes_view(p.type, p.data, p.length);
            default:
                return null();
        }
    }
    void date(const GDate& d) {
        // The day number; 0 for a cleared date.
        integer(TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_DATE, g_date_valid(&d) ? g_date_get_julian(&d) : 0);
    }
    void date_time(DataType t, const gobj::DateTime& dt, gint digits) {
        if (!dt) return null();
        gint64 seconds = g_date_time_to_unix(dt.get());
        // Near the ends of the range a zone other than UTC may be all that holds the
        // moment: that cell keeps the object made from it.
        if ((seconds < kSafeFirst || seconds >= kSafeLast) && !in_utc(dt.get()))
            return object(cells::from_date_time(t, dt.get(), digits), t);
        microseconds(t, seconds * kMicro + g_date_time_get_microsecond(dt.get()), digits);
    }
    void variant(gobj::Ref<ValueObject> v) {
        if (!v) return null();
        object(std::move(v), TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_VARIANT);
    }
};

double real_of(const CellStore::Cell& c) {
    if (c.kind == CellStore::kReal) return c.real;
    double v;
    std::memcpy(&v, c.data, sizeof v);
    return v;
}
std::string_view server_text_of(const CellStore::Cell& c) {
    return std::string_view(c.data + sizeof(double), c.length);
}

gobj::Ref<ValueObject> make_value(CellStore::Cell& c) {
    const auto type = static_cast<DataType>(c.type);
    switch (c.kind) {
        case CellStore::kInteger:
            if (type == TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_DATE) {
                GDate d;
                g_date_clear(&d, 1);
                if (c.integer) g_date_set_julian(&d, static_cast<guint32>(c.integer));
                return cells::from_date(d);
            }
            return cells::from_integer(type, c.integer);
        case CellStore::kReal:
            return cells::from_real(type, c.real);
        case CellStore::kExactReal:
            return cells::from_real(type, real_of(c), server_text_of(c));
        case CellStore::kText:
            return cells::from_text(type, std::string(c.data ? c.data : "", c.length));
        case CellStore::kBytes:
            return cells::from_bytes(type, c.length ? reinterpret_cast<const guint8*>(c.data) : nullptr,
                                     static_cast<gint32>(c.length));
        case CellStore::kMicroseconds:
            return cells::from_date_time(type, from_microseconds(c.integer).get(), static_cast<gint>(c.length) - 1);
        case CellStore::kObject:
            return gobj::Ref<ValueObject>::adopt(std::exchange(c.object, nullptr));
        default:
            return ValueNull::create();
    }
}

}  // namespace

CellStore::CellStore(guint columns)
    : columns_(columns),
      rows_per_chunk_(columns ? std::max(1u, kCellsPerChunk / columns) : 1),
      rows_per_big_(columns ? std::max(1u, kCellsPerBigChunk / columns) : 1),
      small_rows_(kSmallChunks * rows_per_chunk_),
      peeked_(columns) {}

void CellStore::Release::operator()(void* p) const {
    if (size) munmap(p, size);
    else std::free(p);
}

void CellStore::add_chunk() {
    const bool big = chunks_.size() >= kSmallChunks;
    const guint capacity = big ? rows_per_big_ : rows_per_chunk_;
    chunks_.push_back({allocate<Cell>(std::size_t(capacity) * columns_, big), rows_, capacity});
}

CellStore::~CellStore() {
    for (guint r = 0; r < rows_; ++r) {
        if (!chunk_dropped(r)) release(row_cells(r), columns_);
    }
}

void CellStore::release(Cell* cells, guint count) {
    for (guint i = 0; i < count; ++i) {
        if (cells[i].kind == kObject && cells[i].object) g_object_unref(cells[i].object);
    }
}

CellStore::Cell* CellStore::row_cells(guint index) const {
    const Chunk& chunk = chunks_[chunk_of(index)];
    return chunk.cells.get() + std::size_t(index - chunk.first) * columns_;
}

char* CellStore::new_block(std::size_t size) {
    blocks_.push_back({allocate<char>(size, size >= kHuge), rows_, rows_});
    return blocks_.back().bytes.get();
}

const char* CellStore::keep_slow(const char* data, std::size_t length) {
    if (length == 0) return nullptr;
    if (length > kBlock / 4) {
        // A large one gets a block of its own; the current block stays open.
        char* own = new_block(length);
        std::memcpy(own, data, length);
        return own;
    }
    // The block it closes may hold bytes of this row too.
    if (free_) blocks_[open_block_].last_row = rows_;
    const std::size_t size = blocks_.size() < kSmallBlocks ? kBlock : kHuge;
    free_ = new_block(size);
    left_ = size;
    open_block_ = blocks_.size() - 1;
    return keep(data, length);
}

void CellStore::add_row(IDataReader& reader) {
    if (columns_ && (chunks_.empty() || rows_ == chunks_.back().first + chunks_.back().capacity)) add_chunk();
    Cell* cells = columns_ ? row_cells(rows_) : nullptr;
    StoreSink sink{*this};
    guint done = 0;
    const char* open_free = free_;
    try {
        // The row in one call where the reader can; the getters for the cells it leaves.
        if (&reader != reader_) {
            reader_ = &reader;
            peek_ = columns_ <= G_MAXUINT16 ? dynamic_cast<RowPeek*>(&reader) : nullptr;
        }
        const bool peeked = peek_ && peek_->peek_row(peeked_.data(), static_cast<guint16>(columns_));
        for (; done < columns_; ++done) {
            sink.cell = &cells[done];
            if (peeked && peeked_[done].kind != RowPeek::Cell::kGetters)
                sink.peeked(peeked_[done]);
            else
                cells::read_cell(cells::ThroughObject{reader}, static_cast<guint16>(done), sink);
        }
    } catch (...) {
        release(cells, done);
        throw;
    }
    // The open block holds bytes of this row: it stays until the row is made.
    if (free_ != open_free) blocks_[open_block_].last_row = rows_;
    ++rows_;
}

gobj::Ref<RowModel> CellStore::make_row(guint index) {
    std::vector<gobj::Ref<ValueObject>> values;
    values.reserve(columns_);
    Cell* cells = columns_ ? row_cells(index) : nullptr;
    for (guint i = 0; i < columns_; ++i) values.push_back(make_value(cells[i]));
    if (columns_) {
        Chunk& chunk = chunks_[chunk_of(index)];
        if (++chunk.made == std::min(chunk.capacity, rows_ - chunk.first)) {
            // Every object of these rows has moved into its row.
            chunk.cells.reset();
            drop_made_blocks();
        }
    }
    return RowModel::create_with_values(std::move(values));
}

namespace {

// The class of the value a cell of each kind and type is made with, learnt from the first
// such value made: it follows from the two alone (cells::from_*).
constexpr guint kKinds = 8, kTypes = 64;
std::atomic<GType> value_classes[kKinds][kTypes];

GType made_class(const CellStore::Cell& c) {
    CellStore::Cell copy = c;
    auto value = make_value(copy);
    return value->get_is_null() ? G_TYPE_NONE : G_OBJECT_TYPE(value.instance());
}

GType class_of(const CellStore::Cell& c) {
    if (c.kind >= kKinds || c.type >= kTypes) return made_class(c);
    auto& slot = value_classes[c.kind][c.type];
    GType known = slot.load(std::memory_order_relaxed);
    if (known) return known;
    known = made_class(c);
    if (known != G_TYPE_NONE) slot.store(known, std::memory_order_relaxed);
    return known;
}

char* two_digits(char* out, int v) {
    out[0] = char('0' + v / 10);
    out[1] = char('0' + v % 10);
    return out + 2;
}

// "YYYY-MM-DD" of a day counted from 1970-01-01, for years 1 to 9999; null outside.
char* civil_date(char* out, gint64 days) {
    // The proleptic Gregorian calendar in eras of 400 years.
    days += 719468;
    const gint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const gint64 doe = days - era * 146097;
    const gint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const gint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const gint64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const gint64 year = yoe + era * 400 + (month <= 2);
    if (year < 1 || year > 9999) return nullptr;
    out = two_digits(out, int(year / 100));
    out = two_digits(out, int(year % 100));
    *out++ = '-';
    out = two_digits(out, month);
    *out++ = '-';
    return two_digits(out, day);
}

// As ValueDateTime::exact_text writes the instant `us` in UTC with at least `digits`
// fraction digits (as many as the microseconds need, at most six).
char* date_time_text(char* out, gint64 us, int digits) {
    gint64 seconds = us / kMicro, micro = us % kMicro;
    if (micro < 0) {
        micro += kMicro;
        --seconds;
    }
    gint64 days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    out = civil_date(out, days);
    if (!out) return nullptr;
    *out++ = ' ';
    out = two_digits(out, int(rest / 3600));
    *out++ = ':';
    out = two_digits(out, int(rest / 60 % 60));
    *out++ = ':';
    out = two_digits(out, int(rest % 60));
    int needed = micro ? 6 : 0;
    for (gint64 r = micro; needed > 0 && r % 10 == 0; r /= 10) --needed;
    const int shown = std::min(6, std::max(needed, digits));
    if (shown <= 0) return out;
    char six[6];
    for (int i = 5, r = int(micro); i >= 0; --i, r /= 10) six[i] = char('0' + r % 10);
    *out++ = '.';
    std::memcpy(out, six, std::size_t(shown));
    return out + shown;
}

template <class T>
char* number_text(char* first, char* last, T value) {
    auto [end, ec] = std::to_chars(first, last, value);
    return ec == std::errc() ? end : nullptr;
}

// The text of an integer cell as the class from_integer picks writes it; null for the
// kinds written otherwise (a time span, a cleared or far date).
char* integer_text(char* first, char* last, DataType type, gint64 v) {
    switch (type) {
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_BOOLEAN: {
            const std::string_view word = v != 0 ? "true" : "false";
            std::memcpy(first, word.data(), word.size());
            return first + word.size();
        }
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_INT8:
            return number_text(first, last, int(static_cast<gint8>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_INT16:
            return number_text(first, last, int(static_cast<gint16>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_INT32:
            return number_text(first, last, int(static_cast<gint32>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_UINT8:
            return number_text(first, last, unsigned(static_cast<guint8>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_UINT16:
            return number_text(first, last, unsigned(static_cast<guint16>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_UINT32:
            return number_text(first, last, unsigned(static_cast<guint32>(v)));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_UINT64:
            return number_text(first, last, static_cast<guint64>(v));
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_TIMESPAN:
            return nullptr;
        case TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_DATE:
            // A GDate's day number counts 0001-01-01 as day 1; 0 is a cleared date.
            return v > 0 ? civil_date(first, v - 719163) : nullptr;
        default:
            return number_text(first, last, v);
    }
}

}  // namespace

void CellStore::exact_view(guint row, guint column, TextSpace& space, CellText& out) const {
    const Cell& c = row_cells(row)[column];
    const auto type = static_cast<DataType>(c.type);
    out = CellText{};
    char* const first = space.digits;
    char* const last = space.digits + sizeof space.digits;
    char* end = nullptr;
    switch (c.kind) {
        case kNull:
            return;
        case kText:
            if (type != TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_STRING) break;
            out.text = std::string_view(c.data ? c.data : "", c.length);
            out.value_type = ValueString::gtype();
            return;
        case kExactReal:
            out.text = server_text_of(c);
            out.value_type = class_of(c);
            return;
        case kReal:
            // As the value class holds it: a FLOAT cell is single precision.
            end = type == TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_FLOAT
                      ? number_text(first, last, static_cast<float>(c.real))
                      : number_text(first, last, c.real);
            break;
        case kInteger:
            end = integer_text(first, last, type, c.integer);
            break;
        case kMicroseconds:
            // The range in which every instant reads back the same from the local zone.
            if (type != TARVELIN_PROVIDERS_CONTRACTS_DATA_TYPE_TIME && c.integer >= kSafeFirst * kMicro &&
                c.integer < kSafeLast * kMicro)
                end = date_time_text(first, c.integer, static_cast<int>(c.length) - 1);
            break;
        case kObject: {
            auto* v = gobj::cast<ValueObject>(c.object);
            if (!v || v->get_is_null()) return;
            out.value_type = G_OBJECT_TYPE(c.object);
            space.text = v->exact_text();
            out.text = space.text;
            return;
        }
        default:
            break;
    }
    if (end) {
        out.text = std::string_view(first, std::size_t(end - first));
        out.value_type = class_of(c);
        out.ascii = true;
        return;
    }
    // The other kinds: through a value made for the purpose, the cell left as it is.
    Cell copy = c;
    auto value = make_value(copy);
    if (value->get_is_null()) return;
    out.value_type = G_OBJECT_TYPE(value.instance());
    space.text = value->exact_text();
    out.text = space.text;
}

std::optional<std::string> CellStore::exact_text(guint row, guint column, GType* value_type) const {
    TextSpace space;
    CellText out;
    exact_view(row, column, space, out);
    if (value_type) *value_type = out.value_type;
    if (!out.text) return std::nullopt;
    return std::string(*out.text);
}

std::optional<std::string> CellStore::literal_text(guint row, guint column, bool& bytes) const {
    const Cell& c = row_cells(row)[column];
    bytes = false;
    if (c.kind == kBytes) {
        bytes = true;
        return ValueBinary::hexadecimal(reinterpret_cast<const guint8*>(c.data), c.length);
    }
    if (c.kind == kObject) {
        if (auto* binary = gobj::cast<ValueBinary>(c.object); binary && !binary->get_is_null()) {
            bytes = true;
            return binary->to_hexadecimal();
        }
    }
    return exact_text(row, column);
}

void CellStore::drop_made_blocks() {
    while (dropped_blocks_ < blocks_.size()) {
        Block& b = blocks_[dropped_blocks_];
        for (guint r = b.first_row; r <= b.last_row; r += rows_per_chunk_) {
            if (!chunk_dropped(r)) return;
        }
        if (!chunk_dropped(b.last_row)) return;
        b.bytes.reset();
        ++dropped_blocks_;
    }
}

}  // namespace tarvelin::providers::contracts
