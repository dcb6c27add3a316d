// SPDX-FileCopyrightText: 2026 The Nuvex developers
// SPDX-License-Identifier: MIT

#include "cloud/storage/accountkey.h"

#include <QDebug>

#include <array>

#define LTM_DESC // declares ltm_desc
#include <tomcrypt.h>

namespace {

// Of a key of 4096 bits; one of 2048, as Google hands out, takes half of it.
constexpr int signatureBytes = 512;

const unsigned char* data(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// The library keeps its mathematics and its hashes in global variables. The index of SHA-256; negative on
// failure.
int sha256Index()
{
    static const int index = [] {
        ltc_mp = ltm_desc;
        return register_hash(&sha256_desc);
    }();
    return index;
}

// An RSA key of the library; nothing is in it until one of its import functions has succeeded.
class RsaKey
{
public:
    RsaKey() { sha256Index(); }
    ~RsaKey()
    {
        if (m_imported)
            rsa_free(&m_key);
    }
    Q_DISABLE_COPY(RsaKey)

    bool importPkcs1(const QByteArray& der)
    {
        return m_imported = rsa_import(data(der), ulong(der.size()), &m_key) == CRYPT_OK;
    }
    bool importPkcs8(const QByteArray& der)
    {
        return m_imported = rsa_import_pkcs8(data(der), ulong(der.size()), nullptr, 0, &m_key) == CRYPT_OK;
    }
    bool isPrivate() const { return m_imported && m_key.type == PK_PRIVATE; }
    rsa_key* get() { return &m_key; }

private:
    rsa_key m_key{};
    bool m_imported = false;
};

QByteArray pemBody(const QByteArray& pem)
{
    const QByteArray begin = "-----BEGIN PRIVATE KEY-----";
    const int start = pem.indexOf(begin);
    const int end = pem.indexOf("-----END PRIVATE KEY-----");
    if (start < 0 || end < start)
        return {};
    return QByteArray::fromBase64(pem.mid(start + begin.size(), end - start - begin.size()));
}

QByteArray sha256(const QByteArray& bytes)
{
    QByteArray digest(int(sha256_desc.hashsize), '\0');
    hash_state state;
    sha256_desc.init(&state);
    sha256_desc.process(&state, data(bytes), ulong(bytes.size()));
    sha256_desc.done(&state, reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

} // namespace

QByteArray rsaKeyFromPem(const QByteArray& pem)
{
    RsaKey key;
    if (!key.importPkcs8(pemBody(pem)) || !key.isPrivate())
        return {};
    QByteArray der(pem.size(), '\0');
    auto size = ulong(der.size());
    if (rsa_export(reinterpret_cast<unsigned char*>(der.data()), &size, PK_PRIVATE, key.get()) != CRYPT_OK)
        return {};
    der.truncate(int(size));
    return der;
}

QByteArray signatureOf(const QByteArray& bytes, const QByteArray& rsaKey)
{
    RsaKey key;
    if (!key.importPkcs1(rsaKey)) {
        qDebug() << "Error in rsa_import";
        return {};
    }
    if (sha256Index() < 0)
        qDebug() << "Error in register_hash";
    const QByteArray digest = sha256(bytes);
    std::array<unsigned char, signatureBytes> signature{};
    ulong size = signature.size();
    if (rsa_sign_hash_ex(data(digest), ulong(digest.size()), signature.data(), &size, LTC_PKCS_1_V1_5,
                         nullptr, 0, sha256Index(), 0, key.get()) != CRYPT_OK) {
        qDebug() << "Error in rsa_sign_hash_ex";
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(signature.data()), int(size)).toBase64();
}
