/*
 * Turns one payable or receivable into several copies with shifted dates and new numbers. The
 * typed boxes become a NumerosDuplicacao, which feeds the confirmation question and then, inside
 * the request, the copying loop. That loop reads the source row once, reserves counter numbers if
 * asked, and derives each copy's dates and number from the source and the copy's index, not from
 * the copy before. The date and number helpers touch no database, so their rules can be checked
 * alone. The first failure ends the run and leaves earlier copies in place.
 */
#include "payables/rules/duplicacaocpr.h"

#include "core/money/comissoes.h"
#include "core/routines/ajusteperfil.h"
#include "payables/data/duplicacaocprdados.h"
#include "payables/data/gravacaocpr.h"
#include "platform/text/texthelpers.h"

#include <QRegularExpression>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// An integer box (the dialog lets only digits and a leading minus in):
// empty, or anything else, is nullopt.
std::optional<int> inteiroDuplicacao(const QString& texto)
{
    // Nine digits at most keep toInt within the range of int: 999999999 fits, while some ten-digit
    // numbers would not.
    static const QRegularExpression numero(s("^-?\\d{1,9}$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

// Column names are compared without regard to case, so the caller's spelling need not match the
// row's. A missing column gives an empty string, just like an empty one.
QString colunaTexto(const db::Params& c, const char* nome)
{
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return it.value().toString();
    return {};
}
QVariant colunaValor(const db::Params& c, const char* nome)
{
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        if (it.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return it.value();
    return {};
}
// An invalid date becomes a null that still carries the date-time type; a valid one is joined with
// the given time.
QVariant dataOuNuloDuplicacao(const QDate& d, const QTime& hora)
{
    return d.isValid() ? QVariant(QDateTime(d, hora)) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

// The document step is checked before the copies, so with both boxes empty the message is about
// Documentos. The date step is never refused: text that is no integer counts 0. Negative numbers
// pass; DuplicaCPR then writes nothing for copies below 1, and NumeroCopiaCPR keeps the source
// number for a step below 1.
VerificacaoDuplicacao VerificaDuplicacaoCPR(const QString& copias, const QString& documentos, const QString& data)
{
    VerificacaoDuplicacao v;
    const auto d = inteiroDuplicacao(data);
    const auto k = inteiroDuplicacao(documentos);
    const auto n = inteiroDuplicacao(copias);
    if (!k) v.erro = s("Necessário preencher pelo menos 1 no campo de Documentos");
    else if (!n) v.erro = s("Necessário preencher pelo menos 1 no campo de Cópias");
    else if (*k == 0 || *n == 0) v.erro = s("Os campos de Números e cópias não podem ser zero.");
    // The numbers are filled in even when there is an error, with 0 for an unreadable box, so look
    // at erro before using them.
    v.numeros = {n.value_or(0), k.value_or(0), d.value_or(0)};
    return v;
}

QString PerguntaDuplicacaoCPR(const NumerosDuplicacao& n, UnidadeDuplicacao unidade)
{
    const QString nome = unidade == UnidadeDuplicacao::Dias    ? s("Dia(s)")
                         : unidade == UnidadeDuplicacao::Meses ? s("Mês(es)")
                                                               : s("Ano(s)");
    QString t = s("Você optou por fazer %1 cópias deste lançamento, somando %2 %3").arg(n.copias).arg(n.data).arg(nome);
    if (n.documentos > 0) t += s(" e %1 números a cada documento").arg(n.documentos);
    return t + s(" Confirma?");
}

// An invalid date comes back unchanged, which lets a source without a due date produce copies
// without one. A negative passos moves backwards.
QDate DeslocaDataDuplicacao(const QDate& data, UnidadeDuplicacao unidade, int passos)
{
    if (!data.isValid()) return data;
    switch (unidade) {
    case UnidadeDuplicacao::Dias:
        return data.addDays(passos);
    case UnidadeDuplicacao::Meses:
        return data.addMonths(passos);
    case UnidadeDuplicacao::Anos:
        return data.addYears(passos);
    }
    return data;
}

QDate ProgramacaoCopiaCPR(const QDate& vencimento, bool porDiaDaSemana, const std::function<bool(const QDate&)>& diaUtil)
{
    if (!vencimento.isValid()) return vencimento;
    QDate p = vencimento;
    if (porDiaDaSemana) {
        const int dia = p.dayOfWeek(); // 1 Monday … 7 Sunday
        // A due date on Friday lands on Monday, Saturday and Sunday both land on Tuesday, and
        // Thursday lands on Friday.
        p = p.addDays(dia == 7 ? 2 : dia <= 4 ? 1 : 3);
    }
    // The bound ends the search when the calendar accepts no day; the date reached by then is
    // returned as it is. An empty diaUtil skips the search.
    for (int i = 0; i < 366 && diaUtil && !diaUtil(p); ++i) p = p.addDays(1);
    return p;
}

// With step 2, copy 3 has an offset of 6: a counter at 500 gives 506, the source "120" gives 126
// and "NF12" gives "NF126", because digits are appended when the text is no whole number. A whole
// number is printed anew, so "0012" becomes "18".
QString NumeroCopiaCPR(int passo, int i, std::optional<qint64> contador, const QString& numeroFonte)
{
    if (passo < 1) return numeroFonte;
    // Widened before multiplying, so a large step times the copy index doesn't overflow int.
    const qint64 salto = qint64(passo) * i;
    if (contador) return QString::number(salto + *contador);
    bool inteiro = false;
    const qint64 fonte = numeroFonte.trimmed().toLongLong(&inteiro);
    if (inteiro) return QString::number(salto + fonte);
    return numeroFonte.trimmed() + QString::number(salto);
}

DuplicacaoCPR DuplicaCPR(db::Database& db, const PedidoDuplicacaoCPR& p)
{
    DuplicacaoCPR r;
    const int n = p.numeros.copias;
    if (n < 1) return r;
    const db::Params fonte = LeCPR(db, p.fonte);
    if (fonte.isEmpty()) return r;
    const QString tipo = colunaTexto(fonte, "Tipo").trimmed();
    const QString tipodoc = colunaTexto(fonte, "Tipodoc").trimmed();
    const QString numeroFonte = colunaTexto(fonte, "Numdoc");
    std::optional<qint64> contador;
    // A step below 1 leaves the counter alone, since NumeroCopiaCPR would ignore it and return the
    // source number.
    if (p.atualizaNumeracao && p.numeros.documentos > 0) {
        // Every number at once, so two users copying together never share one.
        try {
            // The block is copies times step because copy i uses the counter plus step·i: 3 copies
            // by step 2 ask for 6 numbers and use +2, +4 and +6. A failure here returns before any
            // copy is written.
            contador = ReservaNumerosDuplicacao(db, tipo, tipodoc, qint64(n) * p.numeros.documentos);
        } catch (const std::exception&) {
            r.erro = s("Impossível numerar a fatura.");
            return r;
        }
    }
    const QDateTime vencimento = colunaValor(fonte, "Dt_Vencim").toDateTime();
    const QDateTime aceite = colunaValor(fonte, "Dt_aceite").toDateTime();
    const QString historico = colunaTexto(fonte, "Historico");
    for (int i = 1; i <= n; ++i) {
        // Steps count from the source date, so clipping doesn't accumulate: by one month, 31
        // January gives the end of February and then 31 March, not 28 March.
        const int passos = p.numeros.data * i;
        const QDate v = DeslocaDataDuplicacao(vencimento.date(), p.unidade, passos);
        const QDate a = p.competencia ? DeslocaDataDuplicacao(aceite.date(), p.unidade, passos) : aceite.date();
        CopiaCPR c;
        c.numdoc = NumeroCopiaCPR(p.numeros.documentos, i, contador, numeroFonte);
        c.dtVencim = dataOuNuloDuplicacao(v, vencimento.time());
        c.dtAceite = dataOuNuloDuplicacao(a, aceite.time());
        // Starts from the copy's shifted due date, not the source's programmed date, and is stored
        // at midnight. The weekday move needs both the request's flag and a receivable.
        c.dtProgr = dataOuNuloDuplicacao(ProgramacaoCopiaCPR(v, p.programacaoPorDiaDaSemana && tipo == QLatin1String("R"), p.diaUtil),
                                         QTime(0, 0));
        c.historico = historico + s("\r") + s("Cópia criada em ") + p.agora.toString(s("dd/MM/yyyy hh:mm:ss")) +
                      s(" por ") + p.usuario;
        c.rateio = p.rateio;
        try {
            r.copias << InsereCopiaCPR(db, fonte, c);
        } catch (const std::exception&) {
            r.erro = s("Houve um erro ao fazer a cópia. Provavelmente já existe um documento  ") + tipodoc + s(" ") +
                     c.numdoc + s(" no arquivo. Verifique se você colocou 1 no número de documento da cópia.");
            return r;
        }
        // Runs after the insert and uses the copy's own number; the other fields come from the
        // source row.
        if (tipo == QLatin1String("R")) {
            core::PedidoComissoesFatura pedido;
            pedido.tipodoc = tipodoc;
            pedido.numdoc = c.numdoc;
            pedido.cprIdent = -1;
            pedido.setor = colunaTexto(fonte, "Centro");
            pedido.tipolan = colunaTexto(fonte, "Tipolan");
            pedido.unidade = colunaTexto(fonte, "Unidade");
            pedido.conta = colunaTexto(fonte, "PRConta");
            pedido.cliente = colunaTexto(fonte, "Cliente");
            core::Gera_Comissoes_Fatura(pedido);
        }
    }
    return r;
}

PerfilDuplicacaoCPR PerfilDuplicacao(const QString& perfil)
{
    // Each row ties a profile pattern to one flag, so a profile that sets two flags has two rows.
    static const core::ChavePerfil<PerfilDuplicacaoCPR> linhas[] = {
        {"Ulmo*|Orvane", &PerfilDuplicacaoCPR::atualizaNumeracao},
        {"Dravik", &PerfilDuplicacaoCPR::duplicaRateio},
        {"Dravik", &PerfilDuplicacaoCPR::programacaoPorDiaDaSemana},
    };
    return core::ChavesDoPerfil(linhas, perfil);
}

} // namespace lavrix::payables
