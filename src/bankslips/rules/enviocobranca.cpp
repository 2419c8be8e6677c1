/*
 * Carries collection titles from a search result through a shared work table and into their
 * receivables. SelecionaTitulosCobranca fills that table; RecusaGeracaoCobranca,
 * TomaBorderoCobranca and ConfirmaCnab then read it back by bank number, so the table is the state
 * that links the steps. TomaBorderoCobranca has to run before ConfirmaCnab, because the
 * confirmation copies into each receivable the borderô code it finds on the work row. Grouped rows
 * take the same path but have no document number, and carry a list of receivables in its place.
 * The remaining functions build the texts, filter values, codes and dates these steps use.
 */
#include "bankslips/rules/enviocobranca.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/data/enviocobrancadados.h"
#include "bankslips/rules/arquivos/remessacobranca400.h"
#include "core/audit/audit.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/dberror.h"

#include <QMap>

namespace lavrix::bankslips {

namespace enviocobrancaregras {

// Decodes the literal as UTF-8 whatever the locale, so the accented texts and the column names
// built from it come out the same everywhere.
QString ecr(const char* t) { return QString::fromUtf8(t); }

// Thousands with commas, a point before the two decimals.
QString agrupaMilharesEnvioCob(Currency valor)
{
    // The sign is dropped from the result: the caller passes a magnitude and adds its own sign
    // column.
    const QString t = valor.rounded(2).toString(2);  // "-1234.50"
    const bool negativo = t.startsWith(QLatin1Char('-'));
    QString inteiros = t.mid(negativo ? 1 : 0).section(QLatin1Char('.'), 0, 0);
    const QString decimais = t.section(QLatin1Char('.'), 1, 1);
    // Working from the right keeps the positions still to be visited unchanged by each insertion:
    // "1234567" gets a comma at 4, then at 1, giving "1,234,567". Stopping at i > 0 keeps "123"
    // from gaining a leading comma.
    for (int i = inteiros.size() - 3; i > 0; i -= 3) inteiros.insert(i, QLatin1Char(','));
    return inteiros + QLatin1Char('.') + decimais;
}

} // namespace enviocobrancaregras

using namespace enviocobrancaregras;

QString TextoStatusCobrancaLista(std::optional<int> statusCob)
{
    if (!statusCob) return {};
    static const char* const textos[] = {"Não Cobrado", "A Enviar (Alterado)", "Confirmada", "Aguardando Confirmação",
                                         "Baixada", "Não Cobrar", "Erro de Retorno"};
    // Only the leading digit selects the text, so 3 and 31 both give "Aguardando Confirmação".
    const QString digito = QString::number(*statusCob).left(1);
    const int i = digito.toInt();
    // The test on the whole value is needed for negatives: the first character of "-1" is the
    // minus sign, which toInt turns into 0, and that would otherwise pick "Não Cobrado".
    return *statusCob >= 0 && i >= 0 && i <= 6 ? ecr(textos[i]) : QString();
}

QString TextoStatusCPRLista(std::optional<int> status)
{
    static const char* const textos[] = {"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa",
                                         "Baixado Parcialmente", "Baixado", "Cancelado", "Descontado"};
    // Unlike the collection status, the whole value is the index here, so 31 gives an empty text.
    return status && *status >= 0 && *status <= 6 ? ecr(textos[*status]) : QString();
}

QStringList ItensStatusSistemaCobranca()
{
    // The order is a contract with StatusSistemaDoItem, which turns the item's position into the
    // filter value; moving an item changes what the search asks for.
    return {ecr("Aguard. Departamento"), ecr("Aguard. Diretoria"), ecr("Liberado p/ Baixa"), ecr("Baixado Parcialmente"),
            ecr("Baixado"), ecr("Cancelado"), ecr("Descontado"), ecr("Para Cobrar"), ecr("Nenhum")};
}

QStringList ItensStatusCobranca()
{
    // "Baixada" stands at both 4 and 7, and these give different filter values, so a choice must
    // be identified by its index and not by its text.
    return {ecr("A Cobrar"), ecr("A Enviar (Alterado)"), ecr("Confirmada"), ecr("Aguardando Confirmação"), ecr("Baixada"),
            ecr("Não Cobrar"), ecr("Erro de Retorno"), ecr("Baixada"), ecr("Descontada"), ecr("Todos")};
}

int StatusSistemaDoItem(int indice)
{
    if (indice >= 0 && indice <= 6) return indice;
    // Index 8 and anything out of range, such as the -1 of a list with no selection, end as
    // StatusNenhum.
    return indice == 7 ? CriteriosEnvioCobranca::StatusParaCobrar : CriteriosEnvioCobranca::StatusNenhum;
}

int StatusCobrancaDoItem(int indice)
{
    return indice >= 0 && indice <= 8 ? indice : CriteriosEnvioCobranca::CobrancaTodos;
}

QString NumeroTelaCobranca(Currency valor, int largura)
{
    const QString t = agrupaMilharesEnvioCob(valor < Currency() ? -valor : valor) +
                      (valor < Currency() ? QLatin1Char('-') : QLatin1Char(' '));
    // The sign column counts towards the width. -1234.5 becomes "1,234.50-", nine characters,
    // padded on the left to 16 by default; in a width of 8 it would be all asterisks rather than a
    // cut number.
    if (t.size() > largura) return QString(largura, QLatin1Char('*'));
    return t.rightJustified(largura, QLatin1Char(' '));
}

QList<ContaEnvioCobranca> AgrupaContasCobranca(const QList<ContaEnvioCobranca>& contas, const QDate& hoje)
{
    QList<ContaEnvioCobranca> out;
    // Maps each key to a position in out rather than to a pointer, since appending to the list may
    // move its elements. The result keeps the order in which the groups first appear.
    QMap<std::tuple<QString, QDate, QString, QString>, int> posicao;
    for (const ContaEnvioCobranca& c : contas) {
        const auto chave = std::make_tuple(c.cliente, c.dtVencim, c.cidade, c.uf);
        auto it = posicao.find(chave);
        if (it == posicao.end()) {
            ContaEnvioCobranca g;
            g.tipoDoc = ecr("FAT");
            g.cliente = c.cliente;
            g.razao = c.razao;
            g.cidade = c.cidade;
            g.uf = c.uf;
            g.dtVencim = c.dtVencim;
            g.dtProgr = c.dtVencim;
            g.dtAceite = hoje;
            g.dtEnvio = hoje;
            it = posicao.insert(chave, int(out.size()));
            out << g;
        }
        // Fetched only after a possible append, for the same reason.
        ContaEnvioCobranca& g = out[*it];
        g.valor += c.valor;
        g.valorPg += c.valorPg;
        g.valorOr += c.valorOr;
        // The field changes meaning: a percentage in the incoming row, an amount in the group.
        // 1000 at 2% and 500 at 10% add 20 and 50, giving 70. Grouping rows that are already
        // grouped would therefore give a wrong discount.
        g.desconto += c.valor * c.desconto / 100;
        // The group has no cprIdent or numDoc of its own; this list is what leads back to its
        // receivables at confirmation.
        g.receberes << c.cprIdent;
    }
    return out;
}

QList<ContaEnvioCobranca> ProcuraContasEnvio(db::Database& db, const CriteriosEnvioCobranca& criterios,
                                             const QDate& hoje)
{
    const QList<ContaEnvioCobranca> contas = ProcuraContasCobranca(db, criterios);
    return criterios.agrupa ? AgrupaContasCobranca(contas, hoje) : contas;
}

QString MensagemAlgumasNaoEnviadas()
{
    return ecr("Algumas duplicatas não foram enviadas para o arquivo. Provavelmente, porque elas ja foram selecionadas "
               "num envio anterior. Verifique !");
}

QString MensagemTotalSelecionado(Currency total)
{
    return ecr("Um total de ") + NumeroTelaCobranca(total).trimmed() + ecr(" foi enviado para seleção.");
}

Resultado<SelecaoCobranca> SelecionaTitulosCobranca(db::Database& db, const PedidoSelecaoCobranca& pedido,
                                                    const QList<ContaEnvioCobranca>& linhas,
                                                    const std::function<void(int, int)>& progresso)
{
    if (pedido.carteira.trimmed().isEmpty()) return Resultado<SelecaoCobranca>::falha(ecr("O Tipo da carteira não foi preenchido"));
    if (!pedido.todos && linhas.isEmpty())
        return Resultado<SelecaoCobranca>::falha(ecr("Pelo menos 1 duplicata tem de ser selecionada."));
    SelecaoCobranca s;
    const int carteira = pedido.carteira.trimmed().toInt();
    for (int i = 0; i < linhas.size(); ++i) {
        const ContaEnvioCobranca& c = linhas[i];
        if (progresso) progresso(i + 1, int(linhas.size()));
        TituloCobranca t;
        t.tipoDoc = c.tipoDoc;
        t.numDoc = c.numDoc;
        t.cliente = c.cliente;
        // The open value, not the full one, is what enters the work table, the total and the limit
        // test.
        t.valor = c.valorAberto();
        t.dtAceite = c.dtAceite;
        t.dtVencim = c.dtVencim;
        t.desconto = c.desconto;
        t.bordero = c.bordero;
        t.dtEnvio = c.dtEnvio;
        t.numeroBanco = c.nossoNumero;
        t.banco = pedido.convenio.numero;
        t.valorOr = c.valorOr;
        t.codRemessa = c.codRemessa;
        t.conta = pedido.convenio.codigo;
        t.tipoCob = pedido.tipoCob;
        t.carteira = carteira;
        t.cprIdent = c.cprIdent;
        s.total += t.valor;
        try {
            // The list filled by AgrupaContasCobranca goes in with the title, so that the
            // confirmation can find each receivable of a grouped row.
            InsereTituloCobranca(db, t, c.receberes);
            ++s.inseridos;
        } catch (const db::DbError& e) {
            s.erros << QString::fromUtf8(e.what());
            // Taken back before the limit test below, so a title that failed to go in cannot stop
            // the run.
            s.total -= t.valor;
        }
        // Tested after the insert, so the row that crosses the limit stays in. With a limit of
        // 1000 and rows of 600, 500 and 300, the first two go in, the total is 1100 and the third
        // is not tried. A total equal to the limit lets the run go on.
        if (pedido.limite && s.total > *pedido.limite) {
            s.limitou = true;
            break;
        }
    }
    return s;
}

std::optional<QString> RecusaGeracaoCobranca(db::Database& db, const QString& banco, const VerificacaoGeracaoCobranca& v)
{
    if (v.carteira.trimmed().isEmpty()) return ecr("O Tipo da carteira não foi preenchido");
    bool inteiro = false;
    v.sequencial.trimmed().toLongLong(&inteiro);
    if (!inteiro) return ecr("Número de sequência do bordero inválido");
    if (v.caminho.trimmed().isEmpty()) return ecr("O Path do arquivo CNAB não foi preenchido");
    // The work table is read only once the typed fields have passed. A row without a number is
    // normal when grouping; otherwise it refuses the file, and only the first row is examined.
    const QList<TituloCobranca> linhas = TitulosCobrancaDoBanco(db, banco);
    if (linhas.isEmpty() || (!v.agrupa && linhas.first().numDoc.isEmpty()))
        return ecr("Estes registros não podem ser gerados novamente. Favor apaga-los e ") + QChar(13) +
               ecr(" selecionar na outra tela os novos para serem gerados!");
    if (v.razaoSocial.trimmed().isEmpty())
        return ecr("Deve ser selecionada uma Unidade para preenchimento da Razão Social da empresa.");
    return std::nullopt;
}

QString PerguntaBorderoCobranca(int bordero)
{
    return ecr("O Bordero corrente é o número ") + QString::number(bordero) + ecr(". Só confirme se tiver") +
           ecr(" certeza que o arquivo foi gerado corretamente pois os bancos só aceitam arquivos com este número em "
               "sequencial.") +
           ecr(" Confirma o uso do número?");
}

QString CodigoBorderoEnvio(const QString& numeroBanco, int bordero)
{
    // Only the last three characters of the bank number count: "0341" and 57 give "341000057", and
    // "1" becomes "001". The padding never cuts, so a counter above 999999 makes the code longer.
    return numeroBanco.right(3).rightJustified(3, QLatin1Char('0')) + QString::number(bordero).rightJustified(6, QLatin1Char('0'));
}

Currency SomaTitulosCobranca(db::Database& db, const QString& banco)
{
    Currency soma;
    for (const TituloCobranca& t : TitulosCobrancaDoBanco(db, banco)) soma += t.valor;
    return soma;
}

Resultado<QString> TomaBorderoCobranca(db::Database& db, const QString& codigoConvenio, FormaBordero forma,
                                       const QString& usuario)
{
    const std::optional<ConvenioCobranca> c = LeConvenioCobranca(db, codigoConvenio);
    if (!c) return Resultado<QString>::falha(ecr("Nenhum Banco Foi Selecionado"));
    db::Transaction tr(db, db::Transaction::Nesting::Whole);
    // The call returns the counter already advanced, hence novo - 1 below: when it returns 58, the
    // code carries 57. The number comes from this call and not from the agreement read above,
    // which supplies only the bank number.
    const int novo = AvancaBorderoConvenio(db, codigoConvenio);
    const QString codigo =
        forma == FormaBordero::Arquivo ? CodigoBorderoRun(c->numero, novo - 1) : CodigoBorderoEnvio(c->numero, novo - 1);
    GravaBorderoTitulos(db, c->numero, codigo);
    const Currency soma = SomaTitulosCobranca(db, c->numero);
    // The two forms also differ in the audit row: the file form records the bank number as first
    // parameter, the other leaves it empty.
    if (forma == FormaBordero::Arquivo)
        core::GravaSegNaConexao(db, usuario, ecr("TEnvio"), ecr("geraCNAB"), c->numero, {}, codigo, soma);
    else
        core::GravaSegNaConexao(db, usuario, ecr("TEnvio"), ecr("geraBORDERO"), {}, {}, codigo, soma);
    tr.commit();
    return codigo;
}

QDate ChecaDmais1(int n, const QDate& data, const core::Feriados& feriados)
{
    // The start is moved to a working day first, so that the n days are counted from one. Where
    // Saturday and Sunday are not working days, a Saturday with n = 1 goes to Monday and then to
    // Tuesday.
    QDate d = data;
    while (!core::DiaUtil(d, feriados)) d = d.addDays(1);
    d = core::IncrementaDias(n, d);
    while (!core::DiaUtil(d, feriados)) d = d.addDays(1);
    return d;
}

QString MensagemSemRegistrosConfirmacao()
{
    return ecr("A confirmação só pode ser gerada se algum registro for encontrado.");
}

QString MensagemErroConfirmacao()
{
    return ecr("Ocorreu um erro ao atualizar uma das duplicatas. Embora ela(s) tenha(m) sido enviada(s) para a Cobranca, "
               "ela(s) nao foi(ram) atualizada(s) no sistema. Ela(s) estão listadas no arquivo.");
}

QString LinhaHistoricoEnvioCobranca(const PedidoConfirmacaoCobranca& p, const QString& bordero)
{
    // The leading carriage return lets the line be appended to a history that already has text.
    // The second instruction is written before the first.
    return QChar(13) + ecr("- Enviado por CNAB para o banco ") + p.convenio.nome + ecr(" na conta ") + p.convenio.codigo +
           ecr(" por ") + p.usuario + ecr(" em ") + p.agora.toString(p.formatoData + ecr(" hh:mm")) +
           ecr(" Intrucoes: \"") + p.instrucao2 + QLatin1Char(' ') + p.instrucao1 + ecr("\" Contrato :") + p.carteira +
           ecr(" Bordero :") + bordero;
}

namespace enviocobrancaregras {

QString linhaReprogramacaoEnvioCob(const PedidoConfirmacaoCobranca& p, const QDate& antiga, const QDate& nova)
{
    return QChar(13) + ecr("Programação racalculada de ") + antiga.toString(p.formatoData) + ecr(" para ") +
           nova.toString(p.formatoData) + ecr(" em ") + p.agora.toString(p.formatoData + ecr(" hh:mm")) + ecr(" por ") +
           p.usuario;
}

// One receivable marked as sent; false when it is missing or changed meanwhile.
bool marcaReceberEnviadoEnvioCob(db::Database& db, const PedidoConfirmacaoCobranca& p, const TituloCobranca& linha,
                         const ReceberEnviado& r, std::optional<int> dias)
{
    // The history text and the new column values are gathered first and written by one AtualizaCPR
    // call, so a rescheduling and its history line are stored together.
    QString historico = LinhaHistoricoEnvioCobranca(p, linha.bordero);
    db::Params novos{{ecr("Bordero"), linha.bordero},
                     {ecr("StatusCob"), 3},
                     {ecr("Portador"), p.convenio.codigo},
                     {ecr("Dt_envio"), p.agora.date().startOfDay()}};
    // A bank number already on the receivable is kept; the work row's number only fills a blank
    // one.
    if (r.numeroBanco.trimmed().isEmpty()) novos.insert(ecr("NumeroBanco"), linha.numeroBanco);
    if (dias) {
        // Counted from the due date and not from the current programmed date, so confirming again
        // does not push the date further. Without dias the programmed date stays as it is.
        const QDate nova = ChecaDmais1(*dias, r.dtVencim, p.feriados);
        if (nova != r.dtProgr) {
            historico += linhaReprogramacaoEnvioCob(p, r.dtProgr, nova);
            novos.insert(ecr("Dt_Progr"), nova.startOfDay());
        }
    }
    // The values just read go along with the new ones, which lets the update notice a row altered
    // in between; anything but Gravado counts as failure.
    const db::Params lidos = payables::LeCPR(db, int(r.cprIdent));
    if (lidos.isEmpty()) return false;
    return payables::AtualizaCPR(db, int(r.cprIdent), lidos, novos, historico) == payables::ResultadoAtualizacao::Gravado;
}

// A work row moved into its receivables and deleted, in one transaction;
// false (nothing changed) when one of them cannot be.
bool confirmaLinhaEnvioCob(db::Database& db, const PedidoConfirmacaoCobranca& p, const TituloCobranca& linha,
                   std::optional<int> dias)
{
    try {
        db::Transaction tr(db, db::Transaction::Nesting::Whole);
        if (!linha.agrupado()) {
            const std::optional<qint64> id = ReceberDoTitulo(db, linha.cprIdent, linha.tipoDoc, linha.numDoc, linha.cliente);
            if (!id) return false;
            const std::optional<ReceberEnviado> r = LeReceberEnviado(db, *id);
            if (!r || !marcaReceberEnviadoEnvioCob(db, p, linha, *r, dias)) return false;
        } else {
            const QList<qint64> receberes = ReceberesDoAgrupado(db, linha.id);
            // Each return false in this block leaves before the commit, so receivables of the
            // group already marked are undone with it: a group is confirmed whole or not at all.
            if (receberes.isEmpty()) return false;
            for (qint64 id : receberes) {
                const std::optional<ReceberEnviado> r = LeReceberEnviado(db, id);
                // Checks that the receivable still matches the group it was joined into; a client
                // or due date edited since the selection keeps the whole row back.
                if (!r || r->tipo != QLatin1String("R") || r->cliente.isEmpty() || r->cliente != linha.cliente ||
                    r->dtVencim != linha.dtVencim)
                    return false;
                // Grouped receivables keep a number of their own.
                TituloCobranca propria = linha;
                if (!r->numeroBanco.trimmed().isEmpty()) propria.numeroBanco = r->numeroBanco;
                // Grouped receivables are scheduled with one day, whatever dias holds for the
                // agreement.
                if (!marcaReceberEnviadoEnvioCob(db, p, propria, *r, 1)) return false;
            }
        }
        // Exactly one row must go. If the work row is no longer there, the marks made above are
        // undone as well.
        if (ApagaTituloCobranca(db, linha.id) != 1) return false;
        tr.commit();
        return true;
    } catch (const db::DbError&) {
        // A database error becomes a plain false, so the caller's loop goes on to the next row.
        return false;
    }
}

} // namespace enviocobrancaregras

Resultado<ConfirmacaoCobranca> ConfirmaCnab(db::Database& db, const PedidoConfirmacaoCobranca& p)
{
    const QList<TituloCobranca> linhas = TitulosCobrancaDoBanco(db, p.convenio.numero);
    if (linhas.isEmpty() || (!p.agrupa && linhas.first().numDoc.isEmpty()))
        return Resultado<ConfirmacaoCobranca>::falha(MensagemSemRegistrosConfirmacao());
    ConfirmacaoCobranca c;
    // The bearer is the agreement for every row: its D+ days read once.
    const std::optional<int> dias = DiasPortadorCobranca(db, p.convenio.codigo);
    // Each row has its own transaction, so a failure does not undo the rows before it. The total
    // and the last borderô take in the kept rows too.
    for (const TituloCobranca& linha : linhas) {
        c.total += linha.valor;
        c.bordero = linha.bordero;
        if (confirmaLinhaEnvioCob(db, p, linha, dias)) ++c.confirmados;
        else ++c.mantidos;
    }
    core::GravaSegNaConexao(db, p.usuario, ecr("TEnvio"), ecr("ConfrmCOB"), p.marca,
                            c.erro() ? ecr("Erro Atualiz.") : ecr("OK"), c.bordero, c.total);
    // The result is a success even when rows were kept; the caller has to ask erro() to know. Kept
    // rows are still in the work table for another confirmation.
    return c;
}

} // namespace lavrix::bankslips
