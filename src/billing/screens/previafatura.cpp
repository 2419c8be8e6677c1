/*
 * Runs the invoice preview of the time-sheet screen, from the choice of sheets to the gross,
 * discount, retention and net figures. VerFatura settles the selection, runs the checks of
 * previaConfere, compares the listed total with the database's, and then works out groups,
 * discount, retention and figures in that order, since each step feeds the next. Results are left
 * on the TForm_Fatura object it receives, as this class shows no state of its own here. Generation
 * and printing are handed to other functions.
 */
#include "billing/screens/previafatura.h"

#include "billing/screens/geracaofaturatela.h"
#include "billing/screens/impressaofaturaficha.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/opcoesfatura.h"
#include "billing/rules/retencaofatura.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/tform_fatura.h"
#include "core/routines/clienteexterior.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/numeros.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

bool previaSistemaLigado(const char* coluna) { return core::datamGer().sistemaValor(QString::fromLatin1(coluna)).toInt() != 0; }

QString previaDinheiro(Currency v) { return report::formatValue(QVariant::fromValue(v), s("#,##0.00")); }

// Stops the preview with an error; false to return at once.
bool previaFalha(const QString& texto)
{
    // Returning false from here lets each check report its message and stop in a single return
    // statement.
    ui::error(texto);
    return false;
}

// Steps 2 to 8: what must hold before the sums are asked.
bool previaConfere(TForm_Fatura& t)
{
    if (!ConfereFichasRevisadas(t)) return false;
    if (!t.filtros->edtAdvogado->isHidden() && !t.filtros->edtAdvogado->text().trimmed().isEmpty()) {
        if (!ui::confirm(s("Não é possível ver a fatura, pois o filtro advogado está em uso.\rDeseja ignorar o filtro e "
                           "visualizar a fatura assim mesmo?")))
            return false;
        t.filtros->edtAdvogado->clear();
        // The list was loaded with the lawyer filter on, so it is searched again once the field is
        // cleared; otherwise its total would cover fewer sheets than the criteria read afterwards.
        t.RefazPesquisa();
    }
    if (!dataCompleta(t.filtros->MaskEdit3->text())) return previaFalha(s("Data de vencimento incorreta."));
    // VerFatura later dereferences this same date without testing it, so this check must stay
    // ahead of that step.
    if (!dataCompleta(t.filtros->MaskEdit4->text())) return previaFalha(s("Data de competência incorreta."));
    if (t.opcoes->Ck_fatOutrocli->isChecked()) {
        const QString outro = t.opcoes->EditOutro_cli->text().trimmed();
        if (outro.isEmpty()) return previaFalha(s("Campo Gerar CPR para o cliente deve estar preenchido."));
        // The other client is compared, trimmed, with the client of the search; choosing the same
        // one is refused.
        if (outro == t.filtros->cliente())
            return previaFalha(s("Ao selecionar a opção de faturar para cliente diferente, o cliente para o qual será emitida "
                                 "a fatura não pode ser o mesmo das fichas tempo."));
        // Only the presence of an answer matters here: no answer means the code is not in the
        // client base.
        if (!core::ClienteIngles(core::database(), outro)) return previaFalha(s("Cliente a Faturar não encontrado na base de clientes."));
    }
    if (previaSistemaLigado("obriga_unidade") && t.UnidadeFatura.isEmpty()) {
        const QString u = core::EscolheUnidade();
        if (u.isEmpty())
            return previaFalha(s("É obrigatória a informação de uma unidade na fatura. Operação cancelada, pois não foi "
                                 "informada a unidade. "));
        // The chosen unit goes to both the invoice and the footer, before ConfereUnidadeRodape
        // looks at the screen. As UnidadeFatura is then filled, the next preview does not ask
        // again.
        t.UnidadeFatura = t.UnidadeRodape = u;
    }
    if (!ConfereUnidadeRodape(t)) return false;
    if (t.multiplasMoedas() && t.filtros->cbConverteMoeda->isChecked()) {
        if (t.filtros->lkMoeda->currentText().isEmpty()) return previaFalha(s("Informe a moeda na qual a fatura será gerada. "));
        if (!dataCompleta(t.filtros->edtDataCambio->text())) return previaFalha(s("Informe a data do câmbio a ser utilizado. "));
    }
    // With several currencies the contract is required whether or not the invoice is converted, so
    // this test stands apart from the conversion one above.
    if (t.multiplasMoedas() && t.filtros->contrato().isEmpty()) {
        ui::warning(s("Favor selecionar o contrato !"));
        return false;
    }
    return true;
}

} // namespace

void PreviaFaturaFicha::VerFatura(TForm_Fatura& t)
{
    // 1. The time sheets to invoice: a selection confirmed or discarded re-runs the search.
    t.SelecaoFichas.clear();
    bool refaz = false;
    if (!t.SelecaoFichasDialogo.isEmpty()) {
        refaz = true;
        // A selection made in the dialog takes precedence: rows marked in the list are looked at
        // only when the dialog left none. Confirming keeps the dialog's selection, so the question
        // returns at the next preview, while refusing clears it.
        if (ui::confirm(s("Deseja realizar o faturamento com essa seleção de fichas tempo?"))) {
            t.SelecaoFichas = t.SelecaoFichasDialogo;
        } else {
            t.SelecaoFichasDialogo.clear();
            ui::warning(s("Seleção de fichas tempo desconsiderada. Serão faturadas todas as fichas tempo pesquisadas."));
        }
    } else if (const QList<int> marcadas = t.fichasMarcadas(); !marcadas.isEmpty()) {
        refaz = true;
        if (ui::confirm(s("Você marcou apenas ") + QString::number(marcadas.size()) +
                        s(" ficha(s) tempo para faturar. Deseja prosseguir com essa seleção?")))
            t.SelecaoFichas = marcadas;
        else
            ui::warning(s("Seleção de fichas tempo desconsiderada. Serão faturadas todas as fichas tempo exibidas na tela."));
    }
    // Runs only after the marked rows have been read, because a new search refills the list they
    // were marked in.
    if (refaz) t.RefazPesquisa();
    if (!previaConfere(t)) return;

    db::Database& db = core::database();
    // Read after previaConfere, which may have cleared the lawyer filter and chosen a unit.
    const CriteriosFaturamento c = t.criterios();
    const AmbienteFaturamento a = t.ambiente();
    const bool likeSetor = previaSistemaLigado("Like_Setor");
    const int arredonda = core::datamGer().LeParametroInteiro(s("TruncRetencoesImpostos"));

    // 9 and 10. The list must still match the database.
    const Currency banco = TotalFaturamento(db, MontaTotalFaturamento(c, a, likeSetor));
    const Currency lista = t.SomaValorFichas();
    // Both sums are rounded to cents before comparing, so 100.004 against 100.00 passes, while
    // 100.01 against 100.00 stops the preview and is written to the audit.
    if (lista.rounded(2) != banco.rounded(2)) {
        const QString cliente = t.fichas().empty() ? QString() : t.fichas().front().cliente;
        core::GravaSegPar5(s("Faturar"), s("Vr. divergente"), previaDinheiro(lista), previaDinheiro(banco),
                           s("O valor total das fichas exibidas (Par1) não confere com o valor a faturar calculado (Par2)"), cliente);
        ui::warning(s("O valor total das fichas exibidas (R$ ") + previaDinheiro(lista) + s(") não confere com o valor a faturar calculado (R$ ") +
                    previaDinheiro(banco) + s(")\r\rClique novamente no botão \"Procurar\" para refazer a busca das fichas a serem faturadas"));
        return;
    }

    // 11 and 12. The invoice groups.
    QString clienteUnico;
    // Grouping the clients wins over invoicing another client when both boxes are checked. With
    // neither, clienteUnico stays empty.
    if (t.opcoes->chbAgrupaClientes->isChecked()) clienteUnico = t.filtros->Editraz->text().trimmed();
    else if (t.opcoes->Ck_fatOutrocli->isChecked()) clienteUnico = t.opcoes->EditOutro_cli->text().trimmed();
    const bool porSetor = t.opcoes->chbAgrupaClientes->isChecked() || t.opcoes->Ck_fatOutrocli->isChecked();
    const std::vector<GrupoFatura> grupos = GruposFatura(db, MontaGruposFaturamento(c, a, likeSetor, porSetor), clienteUnico);
    t.mostraGrupos(grupos, mascaraValorFicha(t.multiplasMoedas(), c.moeda));
    // The first group's client stands for the whole invoice: its discount and its retention are
    // the ones applied below. No groups gives an empty client.
    const QString clienteFatura = grupos.empty() ? QString() : grupos.front().cliente;

    const bool converte = t.multiplasMoedas() && t.filtros->cbConverteMoeda->isChecked();
    const QString destino = t.filtros->lkMoeda->currentText();
    // The fallback to today matters only when nothing is converted, since previaConfere demands a
    // complete exchange date for a conversion.
    const QDate cambio = dataCompleta(t.filtros->edtDataCambio->text()).value_or(QDate::currentDate());
    const QDate competencia = *dataCompleta(t.filtros->MaskEdit4->text());
    // The list's total is rounded by the installation's parameter first and converted afterwards,
    // then brought to two decimals again. This value is the base of the retention.
    Currency aFaturar = core::ArredondaImposto(2, lista, arredonda);
    if (converte) aFaturar = core::ConverteValorMoeda(c.moeda, destino, aFaturar, cambio, {}, {}).rounded(2);

    // 13. The discount.
    DescontoFatura desconto;
    const bool manual = t.opcoes->chkDescManual->isChecked() && !t.opcoes->edtDescManual->text().trimmed().isEmpty();
    if (manual) {
        // Typed text that gives no value leaves the discount as constructed; the client's
        // percentage is not used in its place. The manual discount is measured against the
        // database total.
        if (const auto typed = DescontoManualDigitado(t.opcoes->edtDescManual->text())) desconto = DescontoFatura::manual(*typed, banco);
    } else {
        desconto = DescontoFatura::percentual(DescontoDoCliente(db, clienteFatura));
    }

    t.DescontoPrevia = desconto;
    t.ClienteGrupo = clienteFatura;

    // 14. The converted fields and the retentions.
    const QStringList rotulos{s("Total Bruto em "), s("Desconto em "), s("Retenção Total em "), s("Valor Líquido em ")};
    for (int i = 0; i < t.totaisConvertidos.size(); ++i) {
        t.totaisConvertidos[i]->setVisible(converte);
        // The list alternates label and field, so halving the index finds the caption: item 4 is
        // the label of the third pair and takes "Retenção Total em ", followed by the target
        // currency.
        if (auto* l = qobject_cast<QLabel*>(t.totaisConvertidos[i])) l->setText(rotulos.value(i / 2) + destino);
    }
    ModoRetencaoFatura modo = ModoRetencaoFatura::Automatico;
    if (t.opcoes->rbNaoReter->isChecked()) modo = ModoRetencaoFatura::NaoReter;
    else if (t.opcoes->rbForcaRetencao->isChecked()) modo = ModoRetencaoFatura::ForcaRetencao;
    EntradaRetencaoFatura r;
    // The option chosen on the screen is only a starting point; the currencies of the sheets and
    // of the invoice may change the mode.
    r.modo = ModoRetencaoPelaMoeda(modo, t.multiplasMoedas(), converte, c.moeda, destino);
    if (previaSistemaLigado("RetemImpostoPorUnidade"))
        r.unidade = t.UnidadeFatura.isEmpty() ? core::session().unit : t.UnidadeFatura;
    r.valor = aFaturar;
    r.data = competencia;
    r.hoje = QDate::currentDate();
    r.cliente = clienteFatura;
    r.clienteIngles = t.ClienteIngles;
    r.sobreBruto = t.opcoes->rbRetencaoBruto->isChecked();
    r.percRetSemDesc = core::datamGer().LeParametroLogico(s("PercRetSemDesc"));
    r.retemDataEmissao = previaSistemaLigado("RetemCRDtEmissao");
    r.arredondamento = arredonda;
    r.desconto = desconto;
    // Must come before the figures: both the conversion back and CalculaFiguras read t.Figura. The
    // input is then kept on the screen object, like the discount and the client above.
    Calcula_retencao(t.Figura, r);
    t.RetencaoPrevia = r;
    core::datamGer().RefreshSistema();

    // 15 and 16. The figures.
    if (clienteFatura.isEmpty()) {
        // Without a client there is nothing to invoice, so the button is turned off and the
        // figures are not calculated.
        t.BitBtn2->setEnabled(false);
    } else {
        t.BitBtn2->setEnabled(true);
        EntradaFiguras e;
        e.totalBanco = banco;
        // Filled only when converting; totalBanco stays in the currency of the sheets either way.
        if (converte) e.totalConvertido = aFaturar;
        e.desconto = desconto;
        e.ingles = t.ClienteIngles;
        e.multiplasMoedas = t.multiplasMoedas();
        e.moedaFatura = c.moeda;
        e.arredondamento = arredonda;
        // When foreign-currency sheets are invoiced in reais, the retention is in reais and is
        // taken back to the sheets' currency at the same exchange date. At 5.00 reais to the unit,
        // a retention of 150.00 returns as 30.00.
        if (converte && c.moeda != s("R$") && destino == s("R$"))
            e.retencaoDevolvida = core::ConverteValorMoeda(destino, c.moeda, t.Figura.TotalRetencao, cambio, {}, {}).rounded(2);
        const FigurasTela f = CalculaFiguras(t.Figura, e);
        const auto mostra = [](QLineEdit* campo, int largura, Currency v) { campo->setText(core::FormataValor(largura, 2, v.toDouble()).trimmed()); };
        mostra(t.edtTotalBruto, 6, f.bruto);
        mostra(t.edtDesconto, 6, f.desconto);
        mostra(t.edtRetencaoTotal, 6, f.retencao);
        mostra(t.edtValorLiquido, 6, f.liquido);
        if (f.convertido) {
            const Currency conv[] = {f.brutoConv, f.descontoConv, f.retencaoConv, f.liquidoConv};
            // The fields sit at the odd positions, so the retention, i = 2, goes to item 5. The
            // bound and the cast skip a pair that is absent or is not an edit field.
            for (int i = 0; i < 4 && 2 * i + 1 < t.totaisConvertidos.size(); ++i)
                if (auto* campo = qobject_cast<QLineEdit*>(t.totaisConvertidos[2 * i + 1])) mostra(campo, 9, conv[i]);
        }
    }
    // Reached only when no check stopped the preview; an early return leaves these buttons as they
    // were.
    for (QWidget* b : std::initializer_list<QWidget*>{t.SpeedButton4, t.SpeedButton6, t.SpeedButton5, t.SpeedButton7}) b->setEnabled(true);
}

// The generation is installed by its own piece.
void PreviaFaturaFicha::GerarCPR(TForm_Fatura& tela) { GeraFaturaDaTela(tela); }

// Prints from the screen as it stands, without running the preview first.
void PreviaFaturaFicha::Imprime(TForm_Fatura& tela, const QString& layout) { ImprimeFaturaFicha(tela, layout); }

} // namespace lavrix::billing
