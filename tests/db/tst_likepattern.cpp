/*
 * Checks LikePattern::match, a case-blind matcher for Access-style patterns. Here * matches any
 * run of characters, ? exactly one character, and # one digit. Brackets hold a set or range,
 * negated with !, and a * inside them is literal. Percent and underscore are literal characters.
 * The whole text must match.
 */
#include "db/core/LikePattern.h"

#include <QTest>

class TestLikePattern : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void match_data();
    void match();
};

// The Unicode row needs case folding beyond ASCII: ÉTÉ* matches été. An unclosed [ is taken as a
// literal character, and an empty pattern matches only empty text.
void TestLikePattern::match_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("prefix") << "Bench*"
                            << "Bench Press" << true;
    QTest::newRow("prefix ignores case") << "bench*"
                                         << "BENCH press" << true;
    QTest::newRow("prefix not met") << "Squat*"
                                    << "Bench Press" << false;
    QTest::newRow("whole text only") << "Bench"
                                     << "Bench Press" << false;
    QTest::newRow("star inside") << "B*s"
                                 << "Bench Press" << true;
    QTest::newRow("star matches nothing") << "Run*"
                                          << "Run" << true;
    QTest::newRow("question mark") << "R?n"
                                   << "Run" << true;
    QTest::newRow("question needs a char") << "Run?"
                                           << "Run" << false;
    QTest::newRow("digit") << "Lap #"
                           << "Lap 3" << true;
    QTest::newRow("digit refuses letter") << "Lap #"
                                          << "Lap x" << false;
    QTest::newRow("set") << "[BR]un"
                         << "run" << true;
    QTest::newRow("range") << "[a-c]at"
                           << "Bat" << true;
    QTest::newRow("negated set") << "[!a-c]at"
                                 << "Cat" << false;
    QTest::newRow("negated set passes") << "[!a-c]at"
                                        << "Rat" << true;
    QTest::newRow("literal star in brackets") << "5[*]3"
                                              << "5*3" << true;
    QTest::newRow("bracketed star is no wildcard") << "5[*]3"
                                                   << "5x3" << false;
    QTest::newRow("unicode case") << "ÉTÉ*"
                                  << "été long" << true;
    QTest::newRow("percent is literal") << "100%"
                                        << "100%" << true;
    QTest::newRow("percent no wildcard") << "1%"
                                         << "100" << false;
    QTest::newRow("underscore is literal") << "a_b"
                                           << "axb" << false;
    // If the first star stops at the first "ab" in xabyabab, the rest "yabab" does not match
    // "*ab"... the second star must take "yab" and then "ab" before the final "ab", so the matcher
    // has to backtrack.
    QTest::newRow("backtracking") << "*ab*ab"
                                  << "xabyabab" << true;
    QTest::newRow("empty pattern") << ""
                                   << "" << true;
    QTest::newRow("unclosed bracket literal") << "[abc"
                                              << "[abc" << true;
}

void TestLikePattern::match()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(LikePattern::match(pattern, text), matches);
}

QTEST_GUILESS_MAIN(TestLikePattern)
#include "tst_likepattern.moc"
