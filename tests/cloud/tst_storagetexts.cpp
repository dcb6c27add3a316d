// SPDX-FileCopyrightText: 2026 The Nuvex developers
// SPDX-License-Identifier: MIT

#include "cloud/storage/accountkey.h"
#include "cloud/storage/assertion.h"
#include "cloud/storage/content.h"
#include "cloud/storage/listing.h"
#include "cloud/storage/objecturls.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

#include <QTemporaryDir>
#include <QTest>

class TestStorageTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keys();
    void opensslAcceptsTheAssertion();
    void tokenRequestIsEncoded();
    void tokenAnswers_data();
    void tokenAnswers();
    void httpDates();
    void urls();
    void opensslAcceptsASignedUrl();
    void listings_data();
    void listings();
    void sums();

private:
    bool opensslAccepts(const QByteArray& text, const QByteArray& signature);

    QTemporaryDir m_dir;
    QByteArray m_pem;
    QByteArray m_key;
};

void TestStorageTexts::initTestCase()
{
    m_pem = newKey();
    write(m_dir.filePath("key.pem"), m_pem);
    write(m_dir.filePath("public.pem"), outputOf("openssl", {"rsa", "-pubout"}, m_pem));
    m_key = rsaKeyFromPem(m_pem);
}

// The same bytes as openssl makes of the key; no key of anything else.
void TestStorageTexts::keys()
{
    QCOMPARE(m_key.toHex(), outputOf("openssl", {"rsa", "-traditional", "-outform", "DER"}, m_pem).toHex());
    QByteArray damaged = m_pem;
    damaged[200] = damaged[200] == 'A' ? 'B' : 'A';
    const QByteArray elliptic =
        outputOf("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256"});
    for (const QByteArray& text :
         {QByteArray(), m_pem.left(m_pem.size() / 2), elliptic,
          QByteArray("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"),
          outputOf("openssl", {"rsa", "-pubout"}, m_pem)})
        QCOMPARE(rsaKeyFromPem(text), QByteArray());
    QCOMPARE(signatureOf("x", "no key"), QByteArray());
}

bool TestStorageTexts::opensslAccepts(const QByteArray& text, const QByteArray& signature)
{
    write(m_dir.filePath("signature"), signature);
    return outputOf("openssl",
                    {"dgst", "-sha256", "-verify", m_dir.filePath("public.pem"), "-signature",
                     m_dir.filePath("signature")},
                    text) == "Verified OK\n";
}

void TestStorageTexts::opensslAcceptsTheAssertion()
{
    const QByteArray text = assertion("e@x", "https://token.example/oauth2/v4/token", 1'500'000'000, m_key);
    const QList<QByteArray> parts = text.split('.');
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0], QByteArray("eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9"));
    QCOMPARE(parts[1].size() % 4, 0); // padded
    QCOMPARE(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding),
             QByteArray("{\n"
                        "    \"aud\": \"https://token.example/oauth2/v4/token\",\n"
                        "    \"exp\": \"1500003600\",\n"
                        "    \"iat\": \"1500000000\",\n"
                        "    \"iss\": \"e@x\",\n"
                        "    \"scope\": \"https://www.googleapis.com/auth/devstorage.read_write\"\n"
                        "}\n"));
    QCOMPARE(parts[2].size(), 344);
    const auto decoded = QByteArray::fromBase64Encoding(parts[2], QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded && opensslAccepts(parts[0] + '.' + parts[1], *decoded));
}

void TestStorageTexts::tokenRequestIsEncoded()
{
    QCOMPARE(tokenRequest("a_b-c=.d+e/f=="),
             QByteArray("assertion=a_b-c%3D.d%2Be%2Ff%3D%3D&grant_type="
                        "urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer"));
}

void TestStorageTexts::tokenAnswers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("token"); // "-" for no answer
    QTest::addColumn<int>("lifetime");
    const auto row = [](const char* json, const char* token, int lifetime) {
        QTest::newRow(json) << QByteArray(json) << QByteArray(token) << lifetime;
    };
    row(R"({"access_token":"t","expires_in":3600,"token_type":"Bearer"})", "t", 3600);
    row(R"({"access_token":"t","expires_in":"3600"})", "t", 0);
    row(R"({"access_token":{"a":1},"expires_in":1})", "", 1);
    row(R"({"access_token":"t"})", "-", 0);
    row(R"({"expires_in":3600})", "-", 0);
    row(R"(["access_token","expires_in"])", "-", 0);
    row("<html>log in to the hotel's network</html>", "-", 0);
    row("", "-", 0);
}

void TestStorageTexts::tokenAnswers()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, token);
    QFETCH(int, lifetime);
    const std::optional<AccessToken> answer = parseTokenAnswer(json);
    QCOMPARE(answer ? answer->text : QByteArray("-"), token);
    QCOMPARE(answer ? answer->lifetime : 0, lifetime);
}

void TestStorageTexts::httpDates()
{
    QCOMPARE(parseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT").value_or(0), 784'887'151LL);
    for (const char* date : {"", "Tue, 15 Nov 1994 08:12:31 +0100", "today"})
        QVERIFY(!parseHttpDate(date));
}

void TestStorageTexts::urls()
{
    const Bucket bucket{"https://h.example", "my-bucket"};
    const QString name = QString::fromUtf8("NUVEX/a b%?#+&=\xc3\xa4/\xe6\x97\xa5.png");
    const QString encoded = "NUVEX%2Fa%20b%25%3F%23%2B%26%3D%C3%A4%2F%E6%97%A5.png";
    const QString objects = "https://h.example/storage/v1/b/my-bucket/o";
    QCOMPARE(downloadUrl(bucket, name), objects + "/" + encoded + "?alt=media");
    const QString upload =
        "https://h.example/upload/storage/v1/b/my-bucket/o?uploadType=media&name=" + encoded;
    QCOMPARE(uploadUrl(bucket, name, false), upload);
    QCOMPARE(uploadUrl(bucket, name, true), upload + "&predefinedAcl=publicRead");
    QCOMPARE(uploadUrl(bucket, name, false, 0), upload + "&ifGenerationMatch=0");
    QCOMPARE(listUrl(bucket, "a b/", "/"), objects + "?delimiter=/&prefix=a%20b%2F");
    QCOMPARE(listUrl(bucket, "a", "", "t+="), objects + "?prefix=a&pageToken=t%2B%3D");
}

void TestStorageTexts::opensslAcceptsASignedUrl()
{
    const QByteArray text = textToSign("my-bucket", "NUVEX/a b?/c.png", 1'500'000'000);
    QCOMPARE(text, QByteArray("GET\n\n\n1500000000\n/my-bucket/NUVEX/a%20b%3F/c.png"));
    const QByteArray signature = signatureOf(text, m_key);
    QVERIFY(opensslAccepts(text, QByteArray::fromBase64(signature)));
    QCOMPARE(signedUrl({"https://s.example", "my-bucket"}, "NUVEX/a b?/c.png", "e@x", 1'500'000'000, "a+/="),
             QString("https://s.example/my-bucket/NUVEX/a%20b%3F/c.png?GoogleAccessId=e@x&Expires=1500000000"
                     "&Signature=a%2B%2F%3D"));
}

void TestStorageTexts::listings_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("folders"); // "-" for no page
    QTest::addColumn<QStringList>("zips");
    const auto row = [](const char* json, const QStringList& folders, const QStringList& zips) {
        QTest::newRow(json) << QByteArray(json) << folders << zips;
    };
    row("{}", {}, {});
    row(R"({"prefixes":["a/b/","a//c//","d","/",5,null]})", {"b", "c", "d"}, {});
    row(R"({"items":[{"name":"a/Show.ZIP"},{"name":"a/notes.txt"},{"name":"zip/x"},{"name":"a/unzip me/"},{}]})",
        {}, {"Show.ZIP", "unzip me"});
    row(R"({"items":{"name":"a.zip"},"prefixes":"a/","nextPageToken":7})", {}, {});
    row(R"([{"name":"a.zip"}])", {"-"}, {});
    row("<html>", {"-"}, {});
}

void TestStorageTexts::listings()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, zips);
    const std::optional<ListingPage> page = parseListingPage(json);
    QCOMPARE(page ? folderNames(page->listing) : QStringList("-"), folders);
    if (page)
        QCOMPARE(fileNames(page->listing, "zip"), zips);
}

// The check value of the standard, and the same sum in whatever pieces.
void TestStorageTexts::sums()
{
    QCOMPARE(crc32c(0, "123456789", 9), 0xe3069283U);
    QByteArray bytes(1000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 2654435761U >> 13);
    const quint32 whole = crc32c(0, bytes.constData(), bytes.size());
    for (int cut = 0; cut <= bytes.size(); cut += 37) {
        const quint32 first = crc32c(0, bytes.constData(), cut);
        QCOMPARE(crc32c(first, bytes.constData() + cut, bytes.size() - cut), whole);
    }
}

QTEST_GUILESS_MAIN(TestStorageTexts)
#include "tst_storagetexts.moc"
