/*
 * Computes and formats unified process numbers, finds or creates court divisions, and answers
 * small questions about folders from the database. Number checks first reduce their text with
 * ApenasNumeros, so they work on digits and not on punctuation. The two repeated-number checks
 * differ in their query and share one prompt, which decides whether the number is kept. Several
 * functions come in two forms: one takes the database or setting as an argument, the other fetches
 * it and calls the first. The one state kept between calls is the last stored IDForm.
 */
#include "core/routines/processos.h"

#include "core/routines/configuracaorotinas.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <atomic>

namespace lavrix::core {

namespace {

// A single value for the whole process, not tied to a folder or screen; atomic so that threads can
// read and write it without a data race.
std::atomic<int> g_idFormGuardado{0};

// Remainder of a decimal text of any length by 97.
int mod97(const QString& digitos)
{
    int r = 0;
    // Reducing at each digit keeps r at 96 or less, so the intermediate value never passes 969
    // however long the text is. For "100" r goes 1, 10, 3.
    for (QChar c : digitos) r = (r * 10 + c.digitValue()) % 97;
    return r;
}

// Asks whether to keep a number other folders carry; the rows hold
// Codigo_Comp and Descricao.
QString confirmaRepetido(db::Query& q, const QString& numero, const QString& abertura)
{
    QString lista;
    bool algum = false;
    while (q.next()) {
        algum = true;
        lista += q.text(QStringLiteral("Codigo_Comp")) + QStringLiteral("  ") + q.text(QStringLiteral("Descricao")) +
                 QStringLiteral("  ");
    }
    // With no rows the user is not asked.
    if (!algum) return numero;
    const bool grava = ui::confirm(abertura + lista + QStringLiteral("\nDeseja gravar o mesmo número?"), QString(),
                                   ui::PromptKind::Information);
    // An empty text means the user declined, so the caller must not store the result without
    // looking at it.
    return grava ? numero : QString();
}

} // namespace

bool ValidaNumeroCNJ(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 20) return false;
    // The check digits sit at positions 7 and 8, counted from 0. They are cut out, recomputed from
    // the other 18 and compared.
    return d.mid(7, 2) == DigitosVerificadoresCNJ(d.left(7) + d.mid(9));
}

QString DigitosVerificadoresCNJ(const QString& semDigitos18)
{
    const QString d = ApenasNumeros(semDigitos18);
    if (d.size() != 18) return {};
    const QString n = d.left(7), ano = d.mid(7, 4), j = d.mid(11, 1), tr = d.mid(12, 2), origem = d.mid(14, 4);
    const int r1 = mod97(n);
    // Each step puts the previous remainder in front of the next digits, which gives the same
    // result as dividing the whole number at once. For 0000001, 2000, 1, 00, 0000: r1 is 1,
    // "12000100" leaves r2 = 36, "36000000" leaves r3 = 2, and 98 - 2 gives "96".
    const int r2 = mod97(QString::number(r1) + ano + j + tr);
    const int r3 = mod97(QString::number(r2) + origem + QStringLiteral("00"));
    // Padding keeps two characters: a remainder of 90 gives "08". Without it ValidaNumeroCNJ would
    // compare one character with two.
    return QString::number(98 - r3).rightJustified(2, QLatin1Char('0'));
}

// Checks the length but not the check digits. 00000019620001000000 becomes
// 0000001-96.2000.1.00.0000.
QString FormataNumeroCNJ(const QString& texto)
{
    const QString d = ApenasNumeros(texto);
    if (d.size() != 20) return texto;
    return d.left(7) + QLatin1Char('-') + d.mid(7, 2) + QLatin1Char('.') + d.mid(9, 4) + QLatin1Char('.') +
           d.mid(13, 1) + QLatin1Char('.') + d.mid(14, 2) + QLatin1Char('.') + d.mid(16, 4);
}

QString LocalizaOuCriaVara(db::Database& db, const QString& tipo, const QString& descricao, const QString& numero)
{
    QString descVara = descricao;
    if (numero == QLatin1String("0"))
        descVara = QStringLiteral("Única ") + descricao;
    else if (!numero.isEmpty())
        descVara = numero + QStringLiteral("ª ") + descricao;
    // An empty number leaves the code equal to tipo, while "0" still adds the filled number,
    // although both stand for the single division.
    const QString codigo = numero.isEmpty() ? tipo : tipo + CompletaZeros(numero, 3);
    bool ehNumero = false;
    const int n = numero.toInt(&ehNumero);
    const bool unica = numero.isEmpty() || numero == QLatin1String("0");

    // The type, the search and the new division share one transaction.
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES (:c, :d) ON CONFLICT (Codigo) DO NOTHING"),
            {{QStringLiteral("c"), tipo}, {QStringLiteral("d"), descVara}});
    // The single division may be stored with Vara null or 0, so both are accepted. With several
    // matches the lowest Codigo is taken, which makes repeated calls agree.
    const QVariant achada =
        unica ? db.scalar(QStringLiteral("SELECT Codigo FROM rirod_varas WHERE Tipo = :t AND (Vara IS NULL OR Vara = 0) "
                                         "ORDER BY Codigo LIMIT 1"),
                          {{QStringLiteral("t"), tipo}})
              : db.scalar(QStringLiteral("SELECT Codigo FROM rirod_varas WHERE Tipo = :t AND Vara = :v ORDER BY Codigo LIMIT 1"),
                          {{QStringLiteral("t"), tipo}, {QStringLiteral("v"), ehNumero ? n : 0}});
    // An existing division is returned with its own code, which need not be the one composed
    // above. The commit is needed here too, as the type may just have been inserted.
    if (achada.isValid() && !achada.isNull()) {
        t.commit();
        return achada.toString();
    }
    // If another user inserted this code since the search, the conflict is ignored and both
    // callers return the same codigo.
    db.exec(QStringLiteral("INSERT INTO rirod_varas (Codigo, Descricao, Tipo, Vara) VALUES (:c, :d, :t, :v) "
                           "ON CONFLICT (Codigo) DO NOTHING"),
            {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), descVara}, {QStringLiteral("t"), tipo},
             {QStringLiteral("v"), ehNumero ? n : 0}});
    t.commit();
    return codigo;
}

QString LocalizaOuCriaVara(const QString& tipo, const QString& descricao, const QString& numero)
{
    return LocalizaOuCriaVara(database(), tipo, descricao, numero);
}

QVariant TipoDaVara(const QString& codigo)
{
    db::Query q = database().query(QStringLiteral("SELECT Tipo FROM rirod_varas WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

int NumeroDaVara(const QString& codigo)
{
    db::Query q = database().query(QStringLiteral("SELECT Vara FROM rirod_varas WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
    q.exec();
    // A division whose Vara is null gives 0, like the single division; -1 is kept for a missing
    // row.
    return q.next() ? q.value(0).toInt() : -1;
}

QString UltimoNumeroProcesso(const QString& p1, const QString& p2, const QString& p3, const QString& p4)
{
    // Goes from the newest position back: with p1 and p2 filled and the others empty, p2 is
    // returned.
    for (const QString* p : {&p4, &p3, &p2, &p1})
        if (!p->isEmpty()) return *p;
    return {};
}

QString NumeroProcessoExibido(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                              bool usaNovaDistribuicao)
{
    return usaNovaDistribuicao ? p1 : UltimoNumeroProcesso(p1, p2, p3, p4);
}

QString NumeroProcessoExibido(const QString& p1, const QString& p2, const QString& p3, const QString& p4)
{
    return NumeroProcessoExibido(p1, p2, p3, p4, LeConfiguracaoRotinas().usaNovaDistribuicao);
}

QString VerificaNumerosProcessoPasta(db::Database& db, const QString& pasta, const QString& numero)
{
    const QString digitos = ApenasNumeros(numero);
    // A text without digits is returned before any query, since an empty :n could match folders
    // that have no number.
    if (digitos.isEmpty()) return numero;
    // The folder itself is excluded, so saving it again does not report its own number.
    db::Query q = db.query(QStringLiteral("SELECT Codigo_Comp, Descricao FROM Rirod_Pastas WHERE Codigo_Comp <> :pasta "
                                          "AND (SoNumeros(NumPrc1) = :n OR SoNumeros(NumPrc2) = :n OR SoNumeros(NumPrc3) = :n) "
                                          "ORDER BY Codigo_Comp"),
                           {{QStringLiteral("pasta"), pasta}, {QStringLiteral("n"), digitos}});
    q.exec();
    return confirmaRepetido(q, numero,
                            QStringLiteral("A(s) seguinte(s) pasta(s) tem um ou mais números de processos iguais a esta : "));
}

QString VerificaNumerosProcessoPasta(const QString& pasta, const QString& numero)
{
    return VerificaNumerosProcessoPasta(database(), pasta, numero);
}

QString ConfirmaProcessoRepetido(db::Database& db, const QString& pasta, const QString& numero)
{
    const QString digitos = ApenasNumeros(numero);
    if (digitos.isEmpty()) return numero;
    // Compares with the stored digits-only column instead of converting three columns per row, so
    // repeats in NumPrc2 and NumPrc3 are not noticed here.
    db::Query q = db.query(QStringLiteral("SELECT Codigo_Comp, Descricao FROM Rirod_Pastas WHERE NumPrc1_Sonumeros = :n "
                                          "AND Codigo_Comp <> :pasta ORDER BY Codigo_Comp"),
                           {{QStringLiteral("pasta"), pasta}, {QStringLiteral("n"), digitos}});
    q.exec();
    return confirmaRepetido(q, numero,
                            QStringLiteral("A(s) seguinte(s) pasta(s) tem um ou mais números de processos iguais a esta: "));
}

QString ConfirmaProcessoRepetido(const QString& pasta, const QString& numero)
{
    return ConfirmaProcessoRepetido(database(), pasta, numero);
}

QString BuscaSetorOutraParte(const QString& setor, const QString& setorOutraParte)
{
    if (setorOutraParte.trimmed() == QLatin1String("*")) return QStringLiteral("*");
    QString atual;
    for (QChar c : setorOutraParte) {
        if (c == QLatin1Char(';')) {
            // Compared exactly, dot included: with "01.;02.;" the sector "02." matches at the
            // second ";", while "02" does not match there.
            if (atual == setor) return atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    return atual;
}

QString BuscaSetorOutraParte(const QString& setor)
{
    return BuscaSetorOutraParte(setor, LeConfiguracaoRotinas().setorOutraParte);
}

QString TribunalAtualPasta(const QString& pasta)
{
    // If several lawsuits are marked current, the lowest D_Codigo wins. NumeroProcessoAtualPasta
    // uses the same order, so court and number come from the same row.
    return database()
        .scalar(QStringLiteral("SELECT D_Tribunal FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 "
                               "ORDER BY D_Codigo LIMIT 1"),
                {{QStringLiteral("p"), pasta}})
        .toString();
}

QString NumeroProcessoAtualPasta(const QString& pasta)
{
    return database()
        .scalar(QStringLiteral("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 "
                               "ORDER BY D_Codigo LIMIT 1"),
                {{QStringLiteral("p"), pasta}})
        .toString();
}

QString BuscaUnidadePasta(const QString& pasta)
{
    try {
        return database()
            .scalar(QStringLiteral("SELECT Unidade FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}})
            .toString();
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as a folder without a unit; the other
        // lookups here let the exception through.
        return {};
    }
}

int IDFormPasta(const QString& pasta, int tipo, bool guardar)
{
    int id = 0;
    if (!pasta.isEmpty() && tipo == 9)
        id = database()
                 .scalar(QStringLiteral("SELECT IDForm FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}})
                 .toInt();
    // A 0 is stored too, so an earlier folder's value does not linger.
    if (guardar) g_idFormGuardado = id;
    return id;
}

int IDFormPastaGuardado() { return g_idFormGuardado; }

QString NumerosAnterioresPasta(const QString& idPasta, int modo)
{
    bool ok = false;
    const int id = idPasta.trimmed().toInt(&ok);
    // idPasta is the numeric id, not the folder code; other text ends here without a query.
    if (!ok) return {};
    // UNION drops duplicates: renumberings A to B and B to C give A, B and C once each.
    db::Query q = database().query(
        QStringLiteral("SELECT codigo_comp_antigo AS c FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :id "
                       "UNION SELECT codigo_comp_novo FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :id ORDER BY 1"),
        {{QStringLiteral("id"), id}});
    q.exec();
    QStringList partes;
    while (q.next()) {
        if (q.isNull(QStringLiteral("c"))) continue;
        const QString c = q.text(QStringLiteral("c"));
        partes << (modo == 1 ? QStringLiteral("Par1 LIKE ") + LiteralSql(c + QStringLiteral("-%")) : LiteralSql(c));
    }
    // For codes A and B, mode 1 gives Par1 LIKE 'A-%' OR Par1 LIKE 'B-%', which needs parentheses
    // when joined to other conditions with AND. Other modes give 'A','B', fit for an IN list; the
    // caller must handle the empty result, since "IN ()" is not standard SQL.
    return partes.join(modo == 1 ? QStringLiteral(" OR ") : QStringLiteral(","));
}

} // namespace lavrix::core
