/*
 * Decides whether a program version may log in under the stored rules. checkVersion() loads the
 * rules, compares the program's version with the cut and returns the outcome together with the
 * rules used, so that auditText() can later name all three versions without another read.
 * compareVersions() does the numeric comparison and also serves the dialog that edits the cut.
 */
#include "shell/login/versioncontrol.h"

#include "platform/db/query.h"

#include <QStringList>
#include <stdexcept>

namespace lavrix::shell {

namespace {

// Splits at the dots and builds a number from the digits of each part, skipping other characters:
// "7.06b.x" gives 7, 6, 0. A part without digits still takes its place as 0, so later parts keep
// their position.
QList<qlonglong> components(const QString& version)
{
    QList<qlonglong> out;
    bool anyDigit = false;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        qlonglong n = 0;
        for (const QChar c : part) {
            if (!c.isDigit()) continue;
            anyDigit = true;
            n = n * 10 + c.digitValue();
        }
        out << n;
    }
    if (!anyDigit)
        throw std::invalid_argument(QStringLiteral("Versão inválida: \"%1\"").arg(version).toStdString());
    return out;
}

} // namespace

// Compares numbers, not text, so "7.10" is above "7.9". The shorter list is padded with 0: "7.6"
// and "7.06.00" are both 7, 6, 0 and return 0.
int compareVersions(const QString& a, const QString& b)
{
    const QList<qlonglong> x = components(a);
    const QList<qlonglong> y = components(b);
    for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i) {
        const qlonglong p = x.value(i, 0);
        const qlonglong q = y.value(i, 0);
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

VersionRules VersionRules::load(db::Database& db)
{
    VersionRules r;
    db::Query q = db.select(QStringLiteral("SELECT VersaoAtual, VersaoCorte, PermitirLogin, NaoPermitirLogin, MensagemLogin "
                                          "FROM Rirod_ControleVersao ORDER BY CV_ID LIMIT 1"));
    if (!q.next()) return r;
    r.current = q.text(QStringLiteral("VersaoAtual"));
    r.cut = q.text(QStringLiteral("VersaoCorte"));
    r.permitLogin = q.toInt(QStringLiteral("PermitirLogin")) != 0;
    r.refuseLogin = q.toInt(QStringLiteral("NaoPermitirLogin")) != 0;
    r.loginMessage = q.text(QStringLiteral("MensagemLogin"));
    return r;
}

VersionCheck checkVersion(db::Database& db, const QString& programVersion)
{
    VersionCheck c;
    c.rules = VersionRules::load(db);
    // With neither flag set no comparison is made, so empty version texts do no harm here. The
    // rules stay in c for the audit text.
    if (!c.rules.refuseLogin && !c.rules.permitLogin) return c;
    // Needs a digit in both texts; otherwise the std::invalid_argument of compareVersions() passes
    // on to the caller. A version equal to the cut is not below it.
    const bool below = compareVersions(programVersion, c.rules.cut) < 0;
    // Refusal takes precedence when both flags are set.
    if (c.rules.refuseLogin)
        c.outcome = below ? VersionOutcome::Refused : VersionOutcome::NotBelowCutRefusal;
    else
        c.outcome = below ? VersionOutcome::Outdated : VersionOutcome::NotBelowCutWarning;
    return c;
}

QString VersionCheck::auditText(const QString& v) const
{
    const QString& a = rules.current;
    const QString& cut = rules.cut;
    switch (outcome) {
    case VersionOutcome::Outdated:
        return (QStringLiteral("Versão desatualizada. Login permitido. Versões: Cliente ") + v).left(70)
               + QStringLiteral(", Atual ") + a + QStringLiteral(", Corte ") + cut;
    case VersionOutcome::NotBelowCutWarning:
    case VersionOutcome::NotBelowCutRefusal:
        return (QStringLiteral("Versão Corte inferior. Login permitido. Versões: Cliente ") + v).left(71)
               + QStringLiteral(", Atual ") + a + QStringLiteral(", Corte ") + cut;
    case VersionOutcome::Refused:
        return QStringLiteral("Versão desatualizada. Login não permitido. Versões: Cliente ") + v + QStringLiteral(", Atual ")
               + a + QStringLiteral(", Corte ") + cut;
    case VersionOutcome::NoRules:
        break;
    }
    return (QStringLiteral("Acesso s/regras de Controle de Versão. Versões: Cliente ") + v).left(70)
           + QStringLiteral(", Atual ") + a + QStringLiteral(", Corte: ") + cut;
}

QString outdatedVersionMessage()
{
    return QStringLiteral("Atenção!\n\nVocê está utilizando uma versão desatualizada do Lavrix.");
}

} // namespace lavrix::shell
