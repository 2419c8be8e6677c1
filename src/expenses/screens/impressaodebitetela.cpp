/*
 * Prints the expense screen's two reports, the listing of its search and the receipts of its
 * selected rows. Each handler settles the currency first: if one must be chosen, it sets the
 * screen's mark and calls itself again, and the second pass copies the mark into a local before
 * clearing it. It then turns rows into plain line structures, fills an options structure from the
 * checkboxes and the installation's profile, and passes both with the firm's header to a layout
 * function. The listing works on the rows the search just returned, while the receipts are read
 * again from the database by expense number.
 */
#include "expenses/screens/impressaodebitetela.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/contadores.h"
#include "core/routines/logorelatorio.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "core/services/selecaomoeda.h"
#include "expenses/data/recibosdebite.h"
#include "expenses/data/registrodebites.h"
#include "expenses/reports/recibodebite.h"
#include "expenses/reports/relatdebite.h"
#include "expenses/rules/perfisdebite.h"
#include "expenses/screens/painelopcoesdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

const QString kPerguntaValorCliente = QStringLiteral("Deseja imprimir com o valor do cliente ao invés do valor do advogado?");

// The chooser of the financial listings; false when the user gave up (the
// not-available message while no chooser is installed).
bool escolheMoedaDebite(TForm_Debite& tela, const QString& origem)
{
    // An empty optional means no choice was made. The screen's conversion and mark then stay as
    // they were, and the caller must stop.
    const std::optional<core::MoedaEData> e = core::requireService<core::SelecaoMoeda>().escolheMoedaEData(&tela, origem);
    if (!e) return false;
    tela.defineConversao(e->moeda, e->data);
    tela.moedaEscolhida = true;
    return true;
}

// The firm's header and the footer line: the unit's footer with
// UtilizaRodapeUnidade and a unit, else the firm's address line.
CabecalhoDebite cabecalhoDebite(const QString& unidade)
{
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    CabecalhoDebite c;
    // The installation's registered name stands in when the header has none, so the name line is
    // not left blank because of a missing header.
    c.empresa = firma.name.isEmpty() ? shell::perfilAtual().RazaoSocial : firma.name;
    c.logo = firma.logo;
    c.posicao = core::PosicaoLogo::doSistema();
    // The blank test comes first, so the parameter is read just for a real unit. A unit of spaces
    // counts as none and gets the address line.
    c.rodape = !unidade.trimmed().isEmpty() && core::datamGer().LeParametroLogico(s("UtilizaRodapeUnidade"))
                   ? core::DadosUnidadeRelatorio(s("RODAPE"), unidade.trimmed())
                   : firma.addressLine;
    return c;
}

// Reads the lawyers once into a lookup by trimmed code, so the listing loop needs no query per
// row. If a code came twice, the later name would win.
QHash<QString, QString> nomesAdvogados(db::Database& base)
{
    QHash<QString, QString> nomes;
    for (const AdvogadoDebite& a : AdvogadosDebite(base)) nomes.insert(a.codigo.trimmed(), a.nome);
    return nomes;
}

} // namespace

void ListagemClick(TForm_Debite& tela)
{
    // 1. The chooser first; it presses "Listagem" again.
    if (tela.conversao().multiplasMoedas && !tela.moedaEscolhida) {
        // The recursive call runs the whole listing with the mark set, so this outer call must
        // return whatever the answer was.
        if (escolheMoedaDebite(tela, s("debite"))) ListagemClick(tela);
        return;
    }
    // Kept in a local because the mark is cleared below, while the currency option is filled in
    // later.
    const bool convertido = tela.moedaEscolhida;
    // 2.
    tela.procuraClick();
    // Cleared after the search, so the mark is still set while procuraClick runs, and before the
    // early returns below, so the next click asks for the currency again.
    tela.moedaEscolhida = false;
    db::RecordSet& r = tela.registro();
    // Brings in the remaining rows before recordCount() is used as the loop's limit; otherwise the
    // listing could stop at the rows loaded so far.
    r.fetchAll();
    r.first();
    // 3.
    if (!core::VerificaAcesso(s(core::access::DebiteListagem), true)) return;
    if (!r.isActive() || r.isEmpty()) return;
    const core::TDatam_Ger& dm = core::datamGer();
    OpcoesRelatDebite o;
    o.perfil = PerfilImpressaoDebiteDa(dm.instalacao());
    o.ordem = tela.pesquisa->filtro().ordem;
    o.listagemSimples = tela.opcoes->chkListagemSimples->isChecked();
    o.comSubTotais = tela.opcoes->chkComSubTotais->isChecked();
    o.imprimeConta = tela.opcoes->chkImprimeConta->isChecked();
    o.advDifCreditar = tela.opcoes->chkAdvDifCreditar->isChecked();
    o.moeda = convertido ? tela.conversao().moeda : QString();
    // 5, 6. The converted columns equal the stored values without a chosen
    // currency.
    const bool valorCliente = core::VerificaAcesso(s(core::access::DebiteConfidenciais), false) && ui::confirm(kPerguntaValorCliente);
    db::Database base = r.database();
    const QHash<QString, QString> advogados = nomesAdvogados(base);
    QList<LinhaRelatDebite> linhas;
    linhas.reserve(r.recordCount());
    for (int i = 0; i < r.recordCount(); ++i) {
        // Reads a field of row i by index, so the loop does not have to step the current record.
        const auto v = [&r, i](const char* campo) { return r.valueAt(i, s(campo)); };
        LinhaRelatDebite l;
        l.numero = v("Numero").toInt();
        l.cliente = texto(v("Cliente")).trimmed();
        l.clienteNome = texto(v("Cli_Ext"));
        l.conta = texto(v("PRConta")).trimmed();
        l.contaDescricao = texto(v("PRConta_Ext"));
        l.advogado = texto(v("Advogado")).trimmed();
        l.advogadoNome = texto(v("Nome_ext"));
        // A blank or unknown code gives an empty name, not an error.
        l.advDifNome = advogados.value(texto(v("AdvServ")).trimmed());
        l.status = texto(v("Status_ext"));
        l.tipo = texto(v("Tipo")).trimmed();
        l.tipoDeb = texto(v("TipoDeb")).trimmed();
        l.tipoDescricao = texto(v("TipoDebite_ext"));
        l.obs = DescricaoImpressaDebite(texto(v("Obs")));
        l.setor = texto(v("Setor")).trimmed();
        l.setorDescricao = texto(v("Setor_ext"));
        l.data = v("Data").toDate();
        l.valorAdv = Currency::fromVariant(v("Valor_Adv_Conv"));
        // Both amounts are filled in either case. With 100 for the lawyer and 120 for the client,
        // a yes gives valorAdv 100 and valor 120; a no gives 100 in both.
        l.valor = valorCliente ? Currency::fromVariant(v("ValorT_Conv")) : l.valorAdv;
        linhas << l;
    }
    // 9.
    const CabecalhoDebite c = cabecalhoDebite(QString());
    auto rel = o.perfil.listagemOstrem ? qrListagemDespesasOstrem(linhas, o, c) : Relat(linhas, o, c);
    rel->setDuplex(tela.opcoes->chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QString::fromUtf8(kTituloRelatorioDebite));
}

void DebiteClick(TForm_Debite& tela)
{
    db::RecordSet& r = tela.registro();
    // 1. The selected rows' numbers.
    QList<int> numeros;
    // Rows without a positive number are dropped: selected rows numbered 0, 12 and 15 leave 12 and
    // 15.
    for (int linha : ui_common::linhasSelecionadas(tela.grdDebites)) {
        const int n = r.valueAt(linha, s("Numero")).toInt();
        if (n > 0) numeros << n;
    }
    if (numeros.isEmpty()) return;
    // 2.
    if (tela.conversao().multiplasMoedas && !tela.moedaEscolhida) {
        // The second pass reads the grid's selection again, so nothing collected here is carried
        // over.
        if (escolheMoedaDebite(tela, s("debite_rel"))) DebiteClick(tela);
        return;
    }
    const bool convertido = tela.moedaEscolhida;
    // Cleared before the remaining checks, so a run that ends early does not leave the mark set
    // for the next click.
    tela.moedaEscolhida = false;
    // 3. The current expense's client decides the language.
    if (!r.isActive() || r.isEmpty()) return;
    db::Database base = r.database();
    // One client settles the language for the whole batch, even when the selected rows belong to
    // several clients. A client that is not found ends the run without a message.
    const std::optional<ClienteDebite> cliente = LeClienteDebite(base, texto(r.value(s("Cliente"))).trimmed());
    if (!cliente) return;
    // 4.
    const bool valorCliente =
        core::VerificaAcesso(s(core::access::DebiteReciboValorCliente), false) && ui::confirm(kPerguntaValorCliente);
    // 5.
    if (numeros.size() <= 1) numeros = {r.value(s("Numero")).toInt()};
    // With a single selected row the number used is the current record's, not the one collected
    // from the grid; with two or more, the collected numbers are used.
    QList<LinhaReciboDebite> linhas = LeRecibosDebite(base, numeros);
    if (linhas.isEmpty()) return;
    const core::TDatam_Ger& dm = core::datamGer();
    OpcoesReciboDebite o;
    o.perfil = PerfilImpressaoDebiteDa(dm.instalacao());
    o.moeda = convertido ? tela.conversao().moeda : QString();
    o.comNumeroProprio = tela.opcoes->chkNumeroProprio->isChecked();
    o.valorCliente = valorCliente;
    o.descricaoConta = ComportamentoDebiteDaInstalacao(dm.instalacao()).imprimeDescricaoConta;
    // A copy, so that clearing the currency for an unconverted run leaves the screen's own
    // conversion untouched.
    ConversaoDebite conversao = tela.conversao();
    if (!convertido) conversao.moeda.clear();
    // Holds the database by reference, so it must not outlive this function.
    const ConversorMoedaDebite converte = [&base](const QString& de, const QString& para, Currency v, const QDate& data) {
        return core::dbfunctions::ConverteValorMoeda(base, de, para, v, data, Currency(), Currency());
    };
    // Stays null when the profile does not ask for contracts or the service is not installed; the
    // receipts then print without a contract number being looked up.
    core::RegrasContrato* contratos = o.perfil.contratoMarvik ? core::service<core::RegrasContrato>() : nullptr;
    for (LinhaReciboDebite& l : linhas) {
        ConverteValoresReciboDebite(l, conversao, converte);
        if (contratos) l.contrato = contratos->Get_Contrato_Num(base, {l.pasta, l.cliente, l.conta, l.setor});
    }
    // 6. English for a foreign-language client; the unit's footer is the
    // Portuguese receipt's only.
    auto rel = cliente->exterior ? relating(linhas, o, cabecalhoDebite(QString()))
                                 : QuickRep1(linhas, o, cabecalhoDebite(texto(r.value(s("Unidade")))));
    rel->setDuplex(tela.opcoes->chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QString::fromUtf8(kTituloRelatorioDebite));
}

} // namespace lavrix::expenses
