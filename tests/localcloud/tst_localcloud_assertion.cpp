// SPDX-FileCopyrightText: 2026 The Nuvex developers
// SPDX-License-Identifier: MIT

#include "localcloud/auth/accesstokens.h"
#include "localcloud/auth/assertion.h"
#include "localcloud/auth/jwt.h"
#include "localcloud/auth/scopes.h"
#include "localcloud/base/encoding.h"
#include "localcloud/limits.h"

#include <QTest>

using namespace localcloud;

/// What the token endpoint takes and refuses, and the tokens that it gives.
class TestAssertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodings();
    void claims();
    void broken();
    void accessTokens();

private:
    static std::string outcome(const std::string& assertion);
    static Json goodClaims();
    static std::string sign(const Json& claims);
};

namespace {

const UnixMs now = 1'700'000'000'000;
const std::string audience = "http://127.0.0.1:1/token";
const std::string scope = "https://www.googleapis.com/auth/devstorage.read_write";
std::unique_ptr<Credentials> account;

} // namespace

void TestAssertion::initTestCase()
{
    Sqlite sqlite(":memory:");
    account = std::make_unique<Credentials>(Credentials::load(sqlite));
    const Credentials again = Credentials::load(sqlite);
    QCOMPARE(again.key.pem(), account->key.pem());
    QVERIFY(again.key.pem().find("-----BEGIN PRIVATE KEY-----") == 0);
    QCOMPARE(account->databaseCredential.size(), std::size_t(40));
}

// "granted", or the error with the beginning of its description.
std::string TestAssertion::outcome(const std::string& assertion)
{
    try {
        return checkAssertion(assertion, *account, {audience}, now) == (ReadStorage | WriteStorage)
                   ? "granted"
                   : "other";
    } catch (const OAuthFault& fault) {
        return fault.error + ": " + fault.description.substr(0, 22);
    }
}

Json TestAssertion::goodClaims()
{
    return {{"iss", account->clientEmail},
            {"aud", audience},
            {"scope", scope},
            {"iat", now / 1000},
            {"exp", now / 1000 + 3600}};
}

std::string TestAssertion::sign(const Json& claims)
{
    return Jwt::make(claims, account->key, account->privateKeyId);
}

void TestAssertion::encodings()
{
    QCOMPARE(outcome(sign(goodClaims())), std::string("granted"));
    // As the player sends it: no key id, indented, padded, times as texts, the signature in the other
    // alphabet.
    Json claims = goodClaims();
    for (const char* time : {"iat", "exp"})
        claims[time] = std::to_string(claims[time].get<long long>());
    const auto padded = [](const std::string& text) {
        return QByteArray::fromStdString(text).toBase64(QByteArray::Base64UrlEncoding).toStdString();
    };
    const std::string text = padded(R"({"alg":"RS256","typ":"JWT"})") + "." + padded(claims.dump(4));
    QCOMPARE(outcome(text + "." + base64Encode(account->key.sign(text))), std::string("granted"));
}

void TestAssertion::claims()
{
    struct Row
    {
        const char* claim;
        Json value;
        const char* outcome;
    };
    const long long seconds = now / 1000;
    const Row rows[] = {
        {"iss", "somebody@else", "invalid_grant: Invalid grant: account"},
        {"iss", 7, "invalid_grant: Invalid grant: account"},
        {"aud", "http://127.0.0.1:1/other", "invalid_grant: Invalid JWT: Failed au"},
        {"scope", "", "invalid_scope: Invalid OAuth scope or"},
        {"scope", scope + " https://www.googleapis.com/auth/drive", "invalid_scope: Invalid OAuth scope or"},
        {"scope", "devstorage.read_write", "invalid_scope: Invalid OAuth scope or"},
        {"exp", seconds, "invalid_grant: Invalid JWT: Token mus"},
        {"exp", seconds + 1, "granted"},
        {"exp", seconds + 3601, "invalid_grant: Invalid JWT: Token mus"},
        {"exp", "soon", "invalid_grant: Invalid JWT: Token mus"},
        {"exp", 1e300, "invalid_grant: Invalid JWT: Token mus"},
        {"exp", nullptr, "invalid_grant: Invalid JWT: Token mus"},
        {"iat", seconds + 299, "granted"},
        {"iat", seconds + 3600, "invalid_grant: Invalid JWT: Token mus"},
        {"iat", -5, "invalid_grant: Invalid JWT: Token mus"},
    };
    for (const Row& row : rows) {
        Json claims = goodClaims();
        claims[row.claim] = row.value;
        const std::string found = outcome(sign(claims));
        const std::string expected = std::string(row.outcome).substr(0, found.size());
        QVERIFY2(found.substr(0, expected.size()) == expected,
                 (row.claim + (" " + row.value.dump()) + ": " + found).c_str());
    }
}

void TestAssertion::broken()
{
    const std::string good = sign(goodClaims());
    for (std::size_t i = 0; i < good.size(); i += 3) { // a wrong character anywhere
        std::string changed = good;
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        const bool padBitsOnly = i + 1 == good.size();
        QVERIFY2(padBitsOnly || outcome(changed) != "granted", changed.c_str());
        QVERIFY(outcome(good.substr(0, i)) != "granted");
    }
    const std::string payload = good.substr(good.find('.'), good.rfind('.') - good.find('.'));
    const std::string unsignedHead = base64UrlEncode(R"({"alg":"none"})");
    QVERIFY(outcome(unsignedHead + payload + ".") != "granted");
    QVERIFY(outcome(base64UrlEncode(R"({"alg":"HS256"})") + good.substr(good.find('.'))) != "granted");
    QVERIFY(outcome(Jwt::make(goodClaims(), RsaKey::generate(), account->privateKeyId)) != "granted");
    QVERIFY(outcome(Jwt::make(goodClaims(), account->key, "another key")) != "granted");
    for (const char* text : {"", ".", "..", "a.b.c", "e30.e30.", "W10.W10.AA"})
        QVERIFY2(outcome(text) != "granted", text);
}

void TestAssertion::accessTokens()
{
    AccessTokens tokens("secret", std::chrono::seconds(10));
    const std::string token = tokens.issue(ReadStorage, now);
    QCOMPARE(tokens.check(token, now + 9'999)->scopes, unsigned(ReadStorage));
    QVERIFY(!tokens.check(token, now + 10'000));
    QVERIFY(!AccessTokens("other", std::chrono::seconds(10)).check(token, now));
    QVERIFY(AccessTokens("secret", std::chrono::seconds(10)).check(token, now)); // as after a restart
    for (const char* other : {"", "ya29.", "ya29..", "ya29.W10.", "nonsense"})
        QVERIFY2(!tokens.check(other, now), other);
    tokens.expireAll(now + 5);
    QVERIFY(!tokens.check(token, now + 6));
    QVERIFY(tokens.check(tokens.issue(ReadStorage, now + 6), now + 6));
}

QTEST_APPLESS_MAIN(TestAssertion)
#include "tst_localcloud_assertion.moc"
