// The ciphers: a known-answer test against the openssl command line, sizes and failures
// of the symmetric cipher, and RSA key handling and round trips.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <tarvelin/rezezadovu/crypto.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "settings_files.hpp"
#include "rezezadovu/supports/crypto/open_ssl_asymmetric_cipher.hpp"
#include "rezezadovu/supports/crypto/open_ssl_symmetric_cipher.hpp"

using namespace tarvelin;
using namespace tarvelin::rezezadovu::supports::crypto;
using settings_test::TempDir;

namespace {

std::span<const guint8> bytes_of(const std::string& s) {
    return {reinterpret_cast<const guint8*>(s.data()), s.size()};
}
// A cipher's output as the C face hands it out: `declared` bytes and the zero after them,
// the first `count` of them meaningful.
struct CipherOutput {
    std::vector<guint8> bytes;
    gint declared = 0;
    gint count = 0;
};

// Runs an exported encrypt or decrypt on the cipher; its error is thrown.
template <class CSelf>
CipherOutput run(void (*op)(CSelf*, const guint8*, gint, guint8**, gint*, gint*, GError**), gpointer cipher,
                 std::span<const guint8> data) {
    guint8* buffer = nullptr;
    gint declared = -1, count = -1;
    GError* error = nullptr;
    op(static_cast<CSelf*>(cipher), data.data(), static_cast<gint>(data.size()), &buffer, &declared, &count, &error);
    gobj::check(error);
    CipherOutput out{std::vector<guint8>(buffer, buffer + declared + 1), declared, count};
    g_free(buffer);
    return out;
}
CipherOutput encrypt(OpenSSLSymmetricCipher& c, std::span<const guint8> data) {
    return run(&tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_encrypt, c.gobj(), data);
}
CipherOutput decrypt(OpenSSLSymmetricCipher& c, std::span<const guint8> data) {
    return run(&tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_decrypt, c.gobj(), data);
}
CipherOutput encrypt(OpenSSLAsymmetricCipher& c, std::span<const guint8> data) {
    return run(&tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_encrypt, c.gobj(), data);
}
CipherOutput decrypt(OpenSSLAsymmetricCipher& c, std::span<const guint8> data) {
    return run(&tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_decrypt, c.gobj(), data);
}

std::string text_of(const CipherOutput& out) {
    return std::string(reinterpret_cast<const char*>(out.bytes.data()), static_cast<size_t>(out.count));
}

std::string hex(const std::vector<guint8>& bytes) {
    std::string s;
    for (guint8 b : bytes) {
        char h[3];
        g_snprintf(h, sizeof h, "%02x", b);
        s += h;
    }
    return s;
}

std::vector<guint8> sha1(const std::vector<guint8>& data) {
    GChecksum* c = g_checksum_new(G_CHECKSUM_SHA1);
    g_checksum_update(c, data.data(), static_cast<gssize>(data.size()));
    std::vector<guint8> out(20);
    gsize len = out.size();
    g_checksum_get_digest(c, out.data(), &len);
    g_checksum_free(c);
    return out;
}

// The published derivation with two rounds: D1 = H(H(key|salt)), Dn = H(H(Dn-1|key|salt)).
void derive(const std::string& key, const std::string& salt, std::vector<guint8>& k, std::vector<guint8>& iv) {
    std::vector<guint8> salt8(8, 0);
    std::copy_n(salt.begin(), std::min<size_t>(salt.size(), 8), salt8.begin());
    std::vector<guint8> all, prev;
    while (all.size() < 48) {
        std::vector<guint8> in(prev);
        in.insert(in.end(), key.begin(), key.end());
        in.insert(in.end(), salt8.begin(), salt8.end());
        prev = sha1(sha1(in));
        all.insert(all.end(), prev.begin(), prev.end());
    }
    k.assign(all.begin(), all.begin() + 32);
    iv.assign(all.begin() + 32, all.begin() + 48);
}

// Runs `openssl enc` on the plain text with an explicit key and IV.
bool openssl_encrypt(const std::string& plain, const std::vector<guint8>& k, const std::vector<guint8>& iv,
                     std::string& cipher) {
    const char* openssl = TARVELIN_OPENSSL;
    TempDir dir;
    std::string in = dir.file("plain"), out = dir.file("cipher");
    settings_test::write_file(in, plain);
    std::string khex = hex(k), ivhex = hex(iv);
    const char* argv[] = {openssl, "enc", "-aes-256-cbc", "-nosalt", "-K", khex.c_str(), "-iv", ivhex.c_str(),
                          "-in", in.c_str(), "-out", out.c_str(), nullptr};
    gint status = -1;
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                      nullptr, &status, nullptr) ||
        !g_spawn_check_wait_status(status, nullptr)) {
        return false;
    }
    cipher = settings_test::read_file(out);
    return true;
}

void expect_crypto_error(const std::function<void()>& action, const char* message, int code = -1) {
    try {
        action();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const gobj::Error& e) {
        EXPECT_EQ(e.domain_name(), std::string("Crypto"));
        EXPECT_EQ(e.code(), code) << message;
        EXPECT_EQ(e.message(), message);
    }
}

}  // namespace

TEST(SymmetricCipher, MatchesTheOpensslCommandLine) {
    struct Case {
        const char* key;
        const char* salt;
        std::string plain;
    } cases[] = {
        {"alice", "workstation-01", "secret password"},
        {"bob", "host", "exactly sixteen!"},  // a short salt is padded with zeros
        {"", "salt-only", ""},
        {"carol", "1234567", std::string(100, 'x') + "\xc3\xa9\x01"},  // 7 bytes: the 8th is a zero
    };
    for (const auto& c : cases) {
        std::vector<guint8> k, iv;
        derive(c.key, c.salt, k, iv);
        std::string expected;
        ASSERT_TRUE(openssl_encrypt(c.plain, k, iv, expected)) << "openssl enc failed";
        auto cipher = OpenSSLSymmetricCipher::create();
        cipher->initialize(c.key, c.salt);
        CipherOutput out = encrypt(*cipher, bytes_of(c.plain));
        EXPECT_EQ(text_of(out), expected) << c.key << "/" << c.salt;
        EXPECT_EQ(text_of(decrypt(*cipher, bytes_of(expected))), c.plain);
    }
}

TEST(SymmetricCipher, SizesAndTheTrailingZero) {
    auto cipher = OpenSSLSymmetricCipher::create();
    cipher->initialize("user", "machine1");
    struct Case {
        size_t n;
        int count;
        int declared;
    } cases[] = {{0, 16, 16}, {1, 16, 17}, {15, 16, 31}, {16, 32, 32}, {17, 32, 33}, {1000, 1008, 1016}};
    for (const auto& c : cases) {
        std::string plain(c.n, 'p');
        CipherOutput out = encrypt(*cipher, bytes_of(plain));
        EXPECT_EQ(out.count, c.count) << c.n;
        EXPECT_EQ(out.declared, c.declared) << c.n;
        EXPECT_EQ(out.bytes[static_cast<size_t>(out.count)], 0) << c.n;
        CipherOutput back = decrypt(*cipher, std::span(out.bytes.data(), static_cast<size_t>(out.count)));
        EXPECT_EQ(back.count, static_cast<int>(c.n));
        EXPECT_EQ(back.declared, out.count + 1);
        EXPECT_EQ(text_of(back), plain);
    }
    CipherOutput empty = encrypt(*cipher, {});
    CipherOutput none = decrypt(*cipher, std::span(empty.bytes.data(), 16));
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.declared, 17);
    EXPECT_EQ(none.bytes[0], 0);
}

TEST(SymmetricCipher, KeyMaterialAndDeterminism) {
    auto a = OpenSSLSymmetricCipher::create();
    auto b = OpenSSLSymmetricCipher::create();
    std::string plain = "same input";
    // Before any key: an all-zero key and IV, which still round-trips.
    EXPECT_EQ(text_of(decrypt(*a, bytes_of(text_of(encrypt(*a, bytes_of(plain)))))), plain);
    a->initialize("k", "abcdefgh-one");
    b->initialize("k", "abcdefgh-two");  // only the first 8 salt bytes count
    EXPECT_EQ(text_of(encrypt(*a, bytes_of(plain))), text_of(encrypt(*b, bytes_of(plain))));
    EXPECT_EQ(text_of(encrypt(*a, bytes_of(plain))), text_of(encrypt(*a, bytes_of(plain))));
    b->initialize("K", "abcdefgh");
    EXPECT_NE(text_of(encrypt(*a, bytes_of(plain))), text_of(encrypt(*b, bytes_of(plain))));
}

TEST(SymmetricCipher, Failures) {
    auto cipher = OpenSSLSymmetricCipher::create();
    cipher->initialize("right", "salt-a");
    std::string sealed = text_of(encrypt(*cipher, bytes_of("payload")));
    auto other = OpenSSLSymmetricCipher::create();
    other->initialize("wrong", "salt-a");
    const char* final_failure = "Failed to decrypt data finally";
    expect_crypto_error([&] { decrypt(*other, bytes_of(sealed)); }, final_failure);
    expect_crypto_error([&] { decrypt(*cipher, {}); }, final_failure);
    expect_crypto_error([&] { decrypt(*cipher, bytes_of(std::string(15, 'x'))); }, final_failure);
    // The object stays usable after a failure.
    EXPECT_EQ(text_of(decrypt(*cipher, bytes_of(sealed))), "payload");
}

TEST(SymmetricCipher, CFaceDispatchesAndReportsErrors) {
    auto* cipher = tarvelin_rezezadovu_supports_crypto_open_ssl_symmetric_cipher_new();
    auto* iface = reinterpret_cast<TarvelinRezezadovuContractsCryptoISymmetricCipher*>(cipher);
    GError* error = nullptr;
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_initialize(iface, "u", "h", &error);
    ASSERT_EQ(error, nullptr);
    const guint8 data[] = {'a', 'b', 'c'};
    guint8* result = nullptr;
    gint declared = 0, count = 0;
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_encrypt(iface, data, 3, &result, &declared, &count, &error);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(declared, 19);
    EXPECT_EQ(count, 16);
    guint8* plain = nullptr;
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_decrypt(iface, result, count, &plain, &declared, &count,
                                                                   &error);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(plain), "abc");
    EXPECT_EQ(declared, 17);
    g_free(plain);
    plain = nullptr;
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_decrypt(iface, result, 7, &plain, &declared, &count, &error);
    EXPECT_EQ(plain, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->domain, g_quark_from_string("Crypto"));
    EXPECT_EQ(error->code, -1);
    EXPECT_STREQ(error->message, "Failed to decrypt data finally");
    g_clear_error(&error);
    g_free(result);

    testing::internal::CaptureStderr();
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_initialize(iface, nullptr, "h", &error);
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_initialize(iface, "u", nullptr, &error);
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_encrypt(nullptr, data, 3, &result, &declared, &count, &error);
    tarvelin_rezezadovu_contracts_crypto_isymmetric_cipher_encrypt(iface, nullptr, 3, &result, &declared, &count, &error);
    std::string log = testing::internal::GetCapturedStderr();
    for (const char* cond : {"key != NULL", "salt != NULL", "self != NULL", "data != NULL"}) {
        EXPECT_NE(log.find(cond), std::string::npos) << cond;
    }
    EXPECT_EQ(error, nullptr);
    g_object_unref(cipher);
}

namespace {

// One key pair for the suite: generating RSA keys is slow.
OpenSSLAsymmetricCipher& shared_pair() {
    static gobj::Ref<OpenSSLAsymmetricCipher> pair = [] {
        auto c = OpenSSLAsymmetricCipher::create();
        c->initialize();
        return c;
    }();
    return *pair;
}

}  // namespace

TEST(AsymmetricCipher, SaveKeyGivesPemTexts) {
    std::vector<guint8> public_key, private_key;
    shared_pair().save_key(public_key, private_key);
    std::string pub(public_key.begin(), public_key.end());
    std::string priv(private_key.begin(), private_key.end());
    EXPECT_EQ(pub.rfind("-----BEGIN PUBLIC KEY-----\n", 0), 0u);
    EXPECT_EQ(priv.rfind("-----BEGIN PRIVATE KEY-----\n", 0), 0u);
    EXPECT_EQ(pub.back(), '\0');
    EXPECT_EQ(priv.back(), '\0');
    EXPECT_EQ(pub.find('\0'), pub.size() - 1);

    auto empty = OpenSSLAsymmetricCipher::create();
    expect_crypto_error([&] { empty->save_key(public_key, private_key); }, "No key: initialize or load one first.");
    TempDir dir;
    expect_crypto_error([&] { empty->save_key_file(dir.file("a.pub"), dir.file("a.key")); },
                        "No key: initialize or load one first.");
    EXPECT_FALSE(g_file_test(dir.file("a.key").c_str(), G_FILE_TEST_EXISTS));
}

TEST(AsymmetricCipher, RoundTripsAndLimits) {
    auto& pair = shared_pair();
    for (size_t n : {size_t(0), size_t(1), size_t(100), size_t(214)}) {
        std::string plain(n, 'r');
        CipherOutput a = encrypt(pair, bytes_of(plain));
        CipherOutput b = encrypt(pair, bytes_of(plain));
        EXPECT_EQ(a.count, 256) << n;
        EXPECT_EQ(a.declared, 256) << n;
        EXPECT_NE(text_of(a), text_of(b)) << "OAEP is randomised";
        CipherOutput back = decrypt(pair, std::span(a.bytes.data(), static_cast<size_t>(a.count)));
        EXPECT_EQ(back.count, static_cast<int>(n));
        EXPECT_EQ(text_of(back), plain);
    }
    try {
        encrypt(pair, bytes_of(std::string(215, 'x')));
        ADD_FAILURE() << "215 bytes encrypted";
    } catch (const gobj::Error& e) {
        EXPECT_EQ(e.message(), "Failed to encrypt data.");
        EXPECT_LE(e.code(), 0);
    }
    auto empty = OpenSSLAsymmetricCipher::create();
    expect_crypto_error([&] { encrypt(*empty, bytes_of("x")); }, "Failed to create public key context.");
    expect_crypto_error([&] { decrypt(*empty, bytes_of("x")); }, "Failed to create public key context.");
}

TEST(AsymmetricCipher, KeyFilesPermissionsAndLoading) {
    TempDir dir;
    std::string pub = dir.file("id.pub"), priv = dir.file("id.key");
    settings_test::write_file(priv, "stale");
    g_chmod(priv.c_str(), 0644);
    auto& pair = shared_pair();
    pair.save_key_file(pub, priv);
    GStatBuf st;
    ASSERT_EQ(g_stat(priv.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(settings_test::read_file(pub).rfind("-----BEGIN PUBLIC KEY-----", 0), 0u);

    // Loading prints nothing; the public half encrypts, the private half decrypts.
    auto sender = OpenSSLAsymmetricCipher::create();
    auto receiver = OpenSSLAsymmetricCipher::create();
    testing::internal::CaptureStdout();
    sender->load_public_key(pub);
    receiver->load_private_key(priv);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    CipherOutput sealed = encrypt(*sender, bytes_of("hello"));
    EXPECT_EQ(text_of(decrypt(*receiver, std::span(sealed.bytes.data(), 256))), "hello");
    EXPECT_THROW(decrypt(*sender, std::span(sealed.bytes.data(), 256)), gobj::Error);

    testing::internal::CaptureStdout();
    sender->print_public();
    receiver->print_private();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("-----BEGIN PUBLIC KEY-----"), std::string::npos);
    EXPECT_NE(printed.find("-----BEGIN PRIVATE KEY-----"), std::string::npos);

    // A file without a key leaves the object without one.
    settings_test::write_file(dir.file("junk.pem"), "not a key");
    expect_crypto_error([&] { sender->load_public_key(dir.file("junk.pem")); }, "Failed to load public key.");
    expect_crypto_error([&] { encrypt(*sender, bytes_of("x")); }, "Failed to create public key context.");
    expect_crypto_error([&] { receiver->load_private_key(dir.file("missing.pem")); }, "Failed to load private key.");
    EXPECT_FALSE(receiver->has_key());
    testing::internal::CaptureStdout();
    receiver->print_private();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The private key is written first: when that fails the public file is not made.
    std::string pub2 = dir.file("other.pub");
    expect_crypto_error([&] { pair.save_key_file(pub2, dir.file("no-such-dir/id.key")); },
                        "Failed to write private key.", 0);
    EXPECT_FALSE(g_file_test(pub2.c_str(), G_FILE_TEST_EXISTS));
}

TEST(AsymmetricCipher, CFace) {
    auto* c = tarvelin_rezezadovu_supports_crypto_open_ssl_asymmetric_cipher_new();
    auto* iface = reinterpret_cast<TarvelinRezezadovuContractsCryptoIAsymmetricCipher*>(c);
    gint len = -1;
    EXPECT_EQ(tarvelin_rezezadovu_supports_crypto_open_ssl_asymmetric_cipher_sign(c, nullptr, 0, &len), nullptr);
    EXPECT_EQ(len, 0);
    GError* error = nullptr;
    guint8 *pub = nullptr, *priv = nullptr;
    gint pub_len = 0, priv_len = 0;
    tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_save_key(iface, &pub, &pub_len, &priv, &priv_len, &error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(pub, nullptr);
    g_clear_error(&error);
    tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_load_public_key(iface, "/nonexistent/key.pem", &error);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->message, "Failed to load public key.");
    g_clear_error(&error);
    testing::internal::CaptureStderr();
    tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_load_private_key(iface, nullptr, &error);
    tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_save_key_file(iface, "p", nullptr, &error);
    tarvelin_rezezadovu_contracts_crypto_iasymmetric_cipher_save_key(iface, nullptr, &pub_len, &priv, &priv_len,
                                                                     &error);
    std::string log = testing::internal::GetCapturedStderr();
    for (const char* cond : {"private_key_file != NULL", "public_key != NULL"}) {
        EXPECT_NE(log.find(cond), std::string::npos) << cond;
    }
    g_object_unref(c);
}
