/*
 * Prepares bank slips for payables and receivables: it reads listing rows into LinhaBoletoCPR,
 * checks whether a slip may be issued, and assembles the ChamadaBoletoCPR that describes it. The
 * checks return a message to show, or nullopt when there is no objection, and the assembling
 * functions do not repeat them, so they have to run first. Laser slips are built from the current
 * row or the whole list; contract slips go through GruposBoletoContrato and then DadosBoletoGrupo,
 * one call per group.
 */
#include "payables/rules/boletocpr.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Covers 3, 4, 5 and 6; the refusals below share this range and the message of
// MensagemStatusSemBoleto.
bool statusBaixadoOuCancelado(int status) { return status >= 3 && status <= 6; }

QString textoBoletoCpr(const db::RecordSet& rs, int linha, const char* campo)
{
    return rs.valueAt(linha, s(campo)).toString().trimmed();
}

} // namespace

Currency LinhaBoletoCPR::atual() const
{
    // Floors the open amount at zero, so a slip for a single row never carries a negative value.
    const Currency a = aberto();
    return a < Currency() ? Currency() : a;
}

// Texts are trimmed here, which lets the later comparisons of client and contract use plain
// equality.
LinhaBoletoCPR LinhaBoletoDaListagem(const db::RecordSet& rs, int linha)
{
    LinhaBoletoCPR l;
    l.ident = rs.valueAt(linha, s("Cpr_ident")).toInt();
    l.cliente = textoBoletoCpr(rs, linha, "Cliente");
    l.numdoc = textoBoletoCpr(rs, linha, "Numdoc");
    l.nossoNumero = textoBoletoCpr(rs, linha, "nossonumero");
    l.pasta = textoBoletoCpr(rs, linha, "Codigo_Comp");
    l.contrato = textoBoletoCpr(rs, linha, "Contrato");
    l.prConta = textoBoletoCpr(rs, linha, "PRConta");
    l.status = rs.valueAt(linha, s("Status")).toInt();
    l.boleto = rs.valueAt(linha, s("codigo_boleto")).toInt();
    l.valor = Currency::fromVariant(rs.valueAt(linha, s("Valor")));
    l.valorPg = Currency::fromVariant(rs.valueAt(linha, s("Valor_pg")));
    l.vencimento = rs.valueAt(linha, s("Dt_Vencim")).toDateTime();
    l.digitacao = rs.valueAt(linha, s("Dt_Digit")).toDateTime();
    return l;
}

QList<LinhaBoletoCPR> LinhasBoletoDaListagem(const db::RecordSet& rs)
{
    QList<LinhaBoletoCPR> linhas;
    for (int i = 0; i < rs.recordCount(); ++i) linhas << LinhaBoletoDaListagem(rs, i);
    return linhas;
}

QString MensagemStatusSemBoleto()
{
    return s("Não é possível emitir boleto para uma CPR Baixada, Baixada Parcialmente, Cancelada ou Não Aprovado  !");
}

// The order of the tests decides which message appears when several apply: unsaved edits come
// first and the status last.
std::optional<QString> RecusaBoletoCPR(bool editando, bool possuiBoleto, bool gradeFiltrada, int status)
{
    if (editando) return s("A CPR deve ser gravada antes de imprimir o boleto.");
    if (possuiBoleto) return s("Esta CPR já esta associada a um boleto !");
    if (gradeFiltrada) return s("Não é possível emitir boleto enquanto o Grid estiver com algum filtro !");
    if (statusBaixadoOuCancelado(status)) return MensagemStatusSemBoleto();
    return std::nullopt;
}

bool BoletoPermitidoCPR(int status, Currency aberto, const QString& perfil)
{
    const bool aceito7 =
        core::DiferencaDoPerfil(TabelaAjusteBoletoCpr(), perfil, DiferencaBoletoCpr::Status7Aceito) != nullptr;
    // Status 7 passes only for a profile listed for it in the table. The open amount must also be
    // above zero, so exactly 0 is refused.
    const bool statusOk = status < 4 || (aceito7 && status == 7);
    return statusOk && aberto > Currency();
}

std::optional<QString> ConfereClientesBoleto(const QList<LinhaBoletoCPR>& linhas)
{
    // An empty list raises no objection, and this return also guards first() below.
    if (linhas.isEmpty()) return std::nullopt;
    const QString cliente = linhas.first().cliente;
    for (const LinhaBoletoCPR& l : linhas) {
        // Every row is compared with the first one. Within a row the client is tested before the
        // status, and the first row that fails sets the message.
        if (l.cliente != cliente)
            return s("Não é possível gerar boleto para clientes diferentes !\rFavor filtrar as contas de um só cliente "
                     "antes de gerar o boleto.");
        if (statusBaixadoOuCancelado(l.status)) return MensagemStatusSemBoleto();
    }
    return std::nullopt;
}

std::optional<QString> ConfereLinhasBoleto(const QList<LinhaBoletoCPR>& linhas)
{
    for (const LinhaBoletoCPR& l : linhas) {
        // A slip number of 0 means that the row has none yet.
        if (l.boleto > 0) return s("A CPR ") + l.numdoc + s(" já esta associada a um boleto !");
        if (statusBaixadoOuCancelado(l.status)) return MensagemStatusSemBoleto();
    }
    return std::nullopt;
}

Currency SomaAbertaBoleto(const QList<LinhaBoletoCPR>& linhas)
{
    // Rows of status 4 and above add nothing: 100.00 at status 1 and 50.00 at status 4 give
    // 100.00.
    Currency total;
    for (const LinhaBoletoCPR& l : linhas)
        if (l.status < 4) total += l.aberto();
    return total;
}

QDateTime VencimentoMaisTardio(const QList<LinhaBoletoCPR>& linhas)
{
    // Starts invalid, so the first valid due date is taken as it is. The result stays invalid when
    // no row has a valid one.
    QDateTime maior;
    for (const LinhaBoletoCPR& l : linhas)
        if (l.vencimento.isValid() && (!maior.isValid() || l.vencimento > maior)) maior = l.vencimento;
    return maior;
}

namespace {

ChamadaBoletoCPR dadosBaseBoletoCpr(const LinhaBoletoCPR& textos, const QString& conta, const ContaPastaCPR& pasta)
{
    ChamadaBoletoCPR d;
    d.numeroTitulo = textos.numdoc;
    d.nossoNumero = textos.nossoNumero;
    d.cliente = textos.cliente;
    d.conta = conta;
    d.pasta = pasta;
    return d;
}

} // namespace

ChamadaBoletoCPR DadosBoletoLaser(RoteiroBoletoLaser roteiro, const QList<LinhaBoletoCPR>& linhas,
                                        const LinhaBoletoCPR& atual, const QString& conta, const ContaPastaCPR& pasta)
{
    // An empty list falls back to the current row, which also keeps last() and first() below from
    // being called on an empty list.
    if (roteiro == RoteiroBoletoLaser::Atual || linhas.isEmpty()) {
        ChamadaBoletoCPR d = dadosBaseBoletoCpr(atual, conta, pasta);
        d.vencimento = atual.vencimento.date();
        d.valor = atual.atual();
        d.cprs = {atual.ident};
        return d;
    }
    // In both list modes the document number, bank number and client come from the last row.
    ChamadaBoletoCPR d = dadosBaseBoletoCpr(linhas.last(), conta, pasta);
    if (roteiro == RoteiroBoletoLaser::UmParaTodas) {
        d.vencimento = VencimentoMaisTardio(linhas).date();
        d.valor = SomaAbertaBoleto(linhas);
        // The slip collects what its amount holds.
        for (const LinhaBoletoCPR& l : linhas)
            if (l.status < 4) d.cprs << l.ident;
    } else {
        // Here the due date and the amount are those of the first row, while cprs lists every row
        // whatever its status.
        d.todos = true;
        d.vencimento = linhas.first().vencimento.date();
        d.valor = linhas.first().atual();
        for (const LinhaBoletoCPR& l : linhas) d.cprs << l.ident;
    }
    return d;
}

QList<GrupoBoletoCPR> GruposBoletoContrato(const QList<LinhaBoletoCPR>& linhas)
{
    QList<GrupoBoletoCPR> grupos;
    for (const LinhaBoletoCPR& l : linhas) {
        // Looked up afresh for each row because append may move the groups in memory, which would
        // leave an older pointer dangling. Contract and client together form the key, so at most
        // one group matches.
        GrupoBoletoCPR* g = nullptr;
        for (GrupoBoletoCPR& x : grupos)
            if (x.contrato == l.contrato && x.cliente == l.cliente) g = &x;
        if (!g) {
            grupos.append(GrupoBoletoCPR{l.contrato, l.cliente, {}, {}});
            g = &grupos.last();
        }
        g->linhas << l;
        // Adds the open amount as it is, without the floor of atual(), so a negative one lowers
        // the group's total.
        g->valor += l.aberto();
    }
    return grupos;
}

ChamadaBoletoCPR DadosBoletoGrupo(const GrupoBoletoCPR& g, const QString& conta, const ContaPastaCPR& pasta)
{
    // Groups made by GruposBoletoContrato hold at least one row. The last one gives the texts and
    // the due date, and the amount is the group's sum.
    ChamadaBoletoCPR d = dadosBaseBoletoCpr(g.ultima(), conta, pasta);
    d.vencimento = g.ultima().vencimento.date();
    d.valor = g.valor;
    for (const LinhaBoletoCPR& l : g.linhas) d.cprs << l.ident;
    return d;
}

Currency DiaDaBoleta(const QDateTime& data)
{
    // Counts whole days from 30 December 1899 and drops the time of day: 1 January 1900 gives 2.
    // An invalid date gives zero.
    return data.isValid() ? Currency(int(QDate(1899, 12, 30).daysTo(data.date()))) : Currency();
}

QString ContaBoletoCPR(const QString& portador, const QString& bancoPadrao)
{
    // A bearer made only of blanks counts as none, and the default bank takes its place.
    return portador.trimmed().isEmpty() ? bancoPadrao.trimmed() : portador.trimmed();
}

} // namespace lavrix::payables
