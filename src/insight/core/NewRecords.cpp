/*
 * Builds the phrases for what one stored workout betters against the workouts read alongside it,
 * and the status-bar line made from them. The workout's records and one-repetition estimates are
 * computed on their own, those of the others separately, and the two results are compared entry by
 * entry. Distance phrases come before strength phrases.
 */
#include "insight/core/NewRecords.h"

#include "app/core/Strings.h"
#include "insight/core/InsightText.h"
#include "insight/core/PersonalRecords.h"
#include "insight/core/StrengthProgress.h"
#include "insight/core/VisibleWorkouts.h"
#include "sports/core/SportList.h"

#include <QHash>
#include <cmath>

namespace {

QString recordPhrase(const PersonalRecord &record, const Sport &sport, bool metric)
{
    const QString value = InsightText::recordValue(record, sport, metric);
    if (record.kind == RecordKind::Distance)
        return record.label + Strings::text(TextId::InsightRecordIn) + value;
    return record.label + QLatin1Char(' ') + value;
}

bool beats(const PersonalRecord &mine, const PersonalRecord &theirs)
{
    // Both records must be set: a record no other workout held is never announced, and an unset
    // own record has nothing to offer.
    return mine.set && theirs.set && theirs.beatenBy(mine.seconds, mine.distance);
}

QStringList distancePhrases(
    VisibleWorkouts &own, VisibleWorkouts &others, const SportList &sports, bool metric)
{
    const int sport = own.workouts().front().sport;
    PersonalRecords ownRecords(sports, metric, 0);
    // Null for sport 0 or for a sport without a distance, so such workouts give no distance
    // phrases.
    if (!ownRecords.sport(sport))
        return {};
    ownRecords.addAll(own);
    PersonalRecords otherRecords(sports, metric, 0);
    otherRecords.addAll(others);
    // Both lists come from the same sports and units, so index i is the same record in each; year
    // 0 is passed because only the all-time lists are read.
    const QList<PersonalRecord> &ownList = ownRecords.sport(sport)->allTime;
    const QList<PersonalRecord> &otherList = otherRecords.sport(sport)->allTime;
    QStringList phrases;
    for (qsizetype i = 0; i < ownList.size(); ++i) {
        if (beats(ownList[i], otherList[i]))
            phrases.append(recordPhrase(ownList[i], sports.item(sport), metric));
    }
    return phrases;
}

QStringList strengthPhrases(VisibleWorkouts &own, VisibleWorkouts &others, OneRepMaxFormula formula)
{
    const QList<ExerciseProgress> mine = StrengthProgress::compute(own, formula, WeekStart::Sunday);
    // The week start does not matter here, because only the best estimates are compared.
    if (mine.isEmpty())
        return {};
    // An exercise is named as the log first wrote it.
    QHash<QString, ExerciseProgress> earlier;
    for (const ExerciseProgress &exercise :
        StrengthProgress::compute(others, formula, WeekStart::Sunday))
        earlier.insert(exercise.name.toCaseFolded(), exercise);
    QStringList phrases;
    for (const ExerciseProgress &exercise : mine) {
        const auto found = earlier.constFind(exercise.name.toCaseFolded());
        // The comparison is strict, so equalling the earlier best is not news, and a NaN estimate
        // never compares greater.
        if (found != earlier.constEnd() && exercise.bestEstimate > found->bestEstimate)
            phrases.append(found->name + Strings::text(TextId::InsightRecordOneRepMax)
                + InsightText::weight(exercise.bestEstimate));
    }
    return phrases;
}

} // namespace

QStringList NewRecords::of(Database &database, const SportList &sports, bool metric,
    OneRepMaxFormula formula, qint64 workout)
{
    VisibleWorkouts own = VisibleWorkouts::single(database, sports, workout);
    if (own.isEmpty())
        return {};
    const int sport = own.workouts().front().sport;
    VisibleWorkouts others(
        database, sports, workout, sport ? sports.item(sport).sportName() : QString());
    return distancePhrases(own, others, sports, metric) + strengthPhrases(own, others, formula);
}

QString NewRecords::announcement(const QStringList &phrases)
{
    if (phrases.isEmpty())
        return QString();
    // The lead text is singular or plural according to the phrase count.
    return Strings::text(phrases.size() == 1 ? TextId::InsightNewRecord : TextId::InsightNewRecords)
        + phrases.join(QStringLiteral(", "));
}
