/*
 * Lays out a cheque as text lines, where blanks and empty lines do the positioning. LinhasCheque
 * builds the list from top to bottom, choosing each indent and line feed from the pair of bank and
 * group, and takes the date piece from TextoDataCheque. The rules are written as chains of tests,
 * so the first match wins and their order matters. An added or dropped empty line moves everything
 * printed below it.
 */
#include "payables/rules/linhascheque.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/extenso.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"

#include <vector>

namespace lavrix::payables {

namespace {

using B = BancoCheque;
using G = GrupoCheque;

QString brancos(int n) { return QString(qMax(n, 0), QLatin1Char(' ')); }

// Completes a text to n characters with the start of a filler made of one
// blank and asterisks; a text of n or more characters stays as it is.
QString completaAsteriscos(const QString& texto, int n)
{
    if (texto.size() >= n) return texto;
    // The filler is n characters long, so left() can complete even an empty text. With n = 57 and
    // 50 characters of text it adds one blank and six asterisks.
    const QString enchimento = QLatin1Char(' ') + QString(n - 1, QLatin1Char('*'));
    return texto + enchimento.left(n - texto.size());
}

// Widens a text to n characters by doubling its blanks from the left, each
// at most once; a text without enough blanks stays shorter.
QString alargaComBrancos(QString texto, int n)
{
    int de = 0;
    while (texto.size() < n) {
        const int b = texto.indexOf(QLatin1Char(' '), de);
        if (b < 0) break;
        texto.insert(b, QLatin1Char(' '));
        // Steps over the blank found and the one just inserted, so the next search finds a new
        // gap: "UM MIL REAIS" widened to 14 becomes "UM  MIL  REAIS".
        de = b + 2;
    }
    return texto;
}

bool entre(B banco, std::initializer_list<B> bancos)
{
    for (B b : bancos)
        if (b == banco) return true;
    return false;
}

} // namespace

const QStringList& NomesBancosCheque()
{
    // The position of a name must equal its BancoCheque value: index 8 is "MERCANTIL DO BRASIL"
    // and Mercantil is 8. Being static, the list outlives the call, so the returned reference
    // stays valid.
    static const QStringList nomes = {
        QStringLiteral("BEMGE"),      QStringLiteral("BOSTON"), QStringLiteral("BOAVISTA"),
        QStringLiteral("BRADESCO"),   QStringLiteral("REAL"),   QStringLiteral("BAMERINDUS"),
        QStringLiteral("RURAL"),      QStringLiteral("ITAU"),   QStringLiteral("MERCANTIL DO BRASIL"),
        QStringLiteral("BANCO DO BRASIL"), QStringLiteral("UNIBANCO"), QStringLiteral("SANTANDER"),
    };
    return nomes;
}

AjusteCheque AjusteChequeDoPerfil(const QString& perfil)
{
    // Fields a row leaves out keep the defaults of AjusteCheque, so of these rows only QuillonSP
    // starts with direct printing unticked.
    static const std::vector<core::LinhaAjustePerfil<AjusteCheque>> tabela = {
        {"QuillonSP", {.grupo = G::Q, .envioDiretoDesmarcado = true}},
        {"QuillonBH", {.grupo = G::Q}},
        {"Quelvo", {.grupo = G::D}},
        {"QuelvoV", {.grupo = G::D}},
        {"Norvik", {.grupo = G::N}},
        {"Tessar", {.grupo = G::N}},
        {"Ulmo-SP", {.grupo = G::U}},
        {"Harlen", {.grupo = G::H}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

QString TextoDataCheque(const QDate& data, BancoCheque banco, GrupoCheque grupo)
{
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    const QString d = QString::number(data.day());
    const QString mes = QLatin1String(meses[data.month() - 1]);
    const QString m9 = core::CompletaBrancos(mes, 9);
    const QString m10 = core::CompletaBrancos(mes, 10);
    // The year is padded with a zero to two digits, so 2005 gives "05"; the single digit below,
    // "5", is for the Bamerindus form.
    const QString yy = QStringLiteral("%1").arg(data.year() % 100, 2, 10, QLatin1Char('0'));
    const QString y = QString::number(data.year() % 10);
    const bool q = grupo == G::Q;
    const bool dn = grupo == G::D || grupo == G::N;
    QString t;
    // Each branch is day, gap, month and gap, then year. For 5 March 2004 on a Bemge form, group Q
    // gets "5", 4 blanks, the month, 18 blanks and "04"; groups D and N get 10 and 9 blanks
    // instead. Banks with a branch of their own are settled before the group tests further down.
    if (banco == B::Bemge) t = d + brancos(q ? 4 : dn ? 10 : 4) + m9 + brancos(q ? 18 : 9) + yy;
    else if (banco == B::Boavista) t = d + brancos(6) + m10 + brancos(q ? 12 : 3) + yy;
    else if (banco == B::Bradesco) t = d + brancos(4) + m9 + brancos(q ? 20 : 11) + yy;
    else if (banco == B::Bamerindus) t = d + brancos(4) + m9 + brancos(q ? 15 : 6) + y;
    else if (entre(banco, {B::Rural, B::Mercantil, B::BancoDoBrasil, B::Unibanco}))
        t = d + brancos(4) + m9 + brancos(q ? 15 : 6) + yy;
    else if (q) t = d + brancos(6) + m10 + brancos(12) + yy; // Boston, Real, Itaú, Santander
    else if (grupo == G::D) t = brancos(3) + d + brancos(4) + m10 + brancos(7) + yy;
    else if (grupo == G::N) t = d + brancos(4) + m10 + brancos(3) + yy;
    else t = d + brancos(6) + m10 + brancos(3) + yy;
    // Group Q moves the whole date 11 columns right, whichever bank branch built it.
    return q ? brancos(11) + t : t;
}

QStringList LinhasCheque(const DadosCheque& c)
{
    const G g = c.grupo;
    const B banco = c.banco;
    const bool q = g == G::Q, d = g == G::D, n = g == G::N, u = g == G::U, h = g == G::H;
    const bool outros = !q && !d && !n; // O, with U and H among them
    QStringList l;
    if (banco == B::Bradesco) l << QString();

    int recuoValor = q ? 105 : 46;
    // Santander is tested first and replaces the starting indent in every group; Itaú does so only
    // for group U.
    if (banco == B::Santander) recuoValor = d ? 60 : n ? 58 : 42;
    else if (banco == B::Itau && u) recuoValor = 60;
    l << brancos(recuoValor) + core::FormataValor(12, 2, c.valor.toDouble());
    l << QString();

    int semLimite = 100000;
    const QString extenso = core::ValorPorExtenso(semLimite, QStringLiteral("REAL"), QStringLiteral("REAIS"), c.valor);
    const int recuo = q ? 30 : d ? 18 : n ? 22 : (u && banco == B::Itau) ? 18 : 10;
    // Words that fit in 57 characters take one line, and the empty lines after it add up: Rural
    // gets one in group Q and two in group O, while Boston in group Q gets none.
    if (extenso.size() <= 57) {
        l << brancos(recuo) + completaAsteriscos(extenso, 57);
        if (n) l << QString();
        if (banco != B::Boston) l << QString();
        if (outros) l << QString();
    } else {
        // Looks backwards from index 55 for a blank, so no word is split. Without a usable blank
        // the cut falls at 56, through the text.
        int corte = extenso.lastIndexOf(QLatin1Char(' '), 55);
        if (corte <= 0) corte = 56;
        l << brancos(recuo) + alargaComBrancos(extenso.left(corte), 57);
        // Relies on the declaration order of BancoCheque: the range leaves out Bemge and
        // Santander, the first and last values. A bank inserted between them would get this empty
        // line too.
        if (!q && banco >= B::Boston && banco <= B::Unibanco) l << QString();
        // The remainder starts with the blank at the cut, which counts towards the 67 characters.
        // A remainder longer than 67 is kept whole.
        l << brancos(q ? 30 : d ? 7 : n ? 12 : 0) + completaAsteriscos(extenso.mid(corte), 67);
        if (n) l << QString();
        if (banco == B::Bemge) l << QString();
    }

    const QString nominal = core::CompletaBrancos(c.nominal, 55);
    if (d) l << QString() << brancos(8) + nominal;
    else l << brancos(q || n ? 15 : 3) + nominal;

    const QString data = TextoDataCheque(c.data, banco, g);
    if (outros) {
        // Group H adds the line for the seven banks listed; U and O add it for every bank except
        // Bemge.
        const bool linha = h ? entre(banco, {B::Boston, B::Boavista, B::Bradesco, B::Real, B::Bamerindus, B::Itau,
                                             B::Santander})
                             : banco != B::Bemge;
        if (linha) l << QString();
    }
    int recuoCidade = 29;
    if (q) recuoCidade = 70;
    else if (banco == B::Bemge) recuoCidade = 24;
    else if (entre(banco, {B::Boston, B::Bradesco, B::Real})) recuoCidade = 26;
    else if (h) recuoCidade = 27;
    else if (d || n) recuoCidade = 42;
    l << brancos(recuoCidade) + core::CompletaBrancos(c.cidade, 14) + QLatin1Char(' ') + data;

    int vazias = 6;
    if (banco == B::Bemge) vazias = 9;
    else if (entre(banco, {B::Boavista, B::Rural, B::Mercantil, B::BancoDoBrasil})) vazias = 7;
    else if (banco == B::Unibanco) vazias = q ? 2 : 7;
    else if (q && entre(banco, {B::Bradesco, B::Itau})) vazias = 1;
    // No branch above names Santander, so it always goes from 6 to 9 empty lines.
    if (banco == B::Santander) vazias += 3;
    for (int i = 0; i < vazias; ++i) l << QString();

    // Groups D, N and U skip this line altogether instead of leaving an empty one.
    if (!d && !n && !u) l << brancos(47) + c.autorizacao;
    l << QString() << QString();
    return l;
}

} // namespace lavrix::payables
