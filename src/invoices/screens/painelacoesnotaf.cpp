/*
 * Turns the buttons beside the invoice grid into calls to the printing, cancelling, listing and
 * bank slip rules. The handlers work on the current row of a record set shared with the register,
 * or on the grid's selected rows when several slips are wanted. When an action has changed an
 * invoice, reabre asks the register to search again and return to it; when the electronic note has
 * to do the work, acaoNFSe hands the action over. The choice of several slips is kept in the
 * machine's local settings and must stay in step with the grid's selection mode.
 */
#include "invoices/screens/painelacoesnotaf.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/routines/nossonumero.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "invoices/reports/listagemnotaf.h"
#include "invoices/rules/cancelamentonotaf.h"
#include "invoices/rules/cobrancanotaf.h"
#include "invoices/rules/gravacaonotaf.h"
#include "invoices/rules/impressaonotaf.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/boleto.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

const QString kSecaoBoletosNotaF = QStringLiteral("NFBoletos");
const QString kChaveEmitirVarios = QStringLiteral("EmitirVarios");

QPushButton* botaoAcaoNotaF(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    // Inside a dialog an auto-default button would be pressed by Enter, which here could start a
    // print or a cancellation.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The record set and the grid are only pointed to, not taken over, so both must stay alive as long
// as the panel's handlers can run.
PainelAcoesNotaF::PainelAcoesNotaF(db::RecordSet* notas, ui_common::Grid* grade, QWidget* parent)
    : QWidget(parent), m_notas(notas), m_grade(grade)
{
    setObjectName(s("pnlAcoesNotaF"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    BtImprimir = botaoAcaoNotaF(this, "BtImprimir", s("I&mprimir"));
    BtImprimir->setVisible(false);
    BtListagem = botaoAcaoNotaF(this, "BtListagem", s("&Listagem NF"));
    chkFrenteVerso = new QCheckBox(s("Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    BtCancelaNF = botaoAcaoNotaF(this, "BtCancelaNF", s("Cancela&r NF"));
    BtBoletos = botaoAcaoNotaF(this, "BtBoletos", s("Emitir Boleto(s)"));
    cbTipoBoleto = new QComboBox(this);
    cbTipoBoleto->setObjectName(s("cbTipoBoleto"));
    cbTipoBoleto->addItems({s("Boleta - Matricial"), s("Boleta - Laser/Tinta")});
    // boletosClick tells the two kinds apart by position, index 0 being the matrix slip, so the
    // order of these entries is part of the logic.
    cbTipoBoleto->setCurrentIndex(1);
    chkEmitirVarios = new QCheckBox(s("Emitir vários boletos"), this);
    chkEmitirVarios->setObjectName(s("chkEmitirVarios"));
    BtNossoNumero = botaoAcaoNotaF(this, "BtNossoNumeroAcao", s("Nosso Número"));
    BtNossoNumero->setVisible(false);
    // The list type is spelled out because the widgets have different classes and a plain braced
    // list could not deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{BtImprimir, BtListagem, chkFrenteVerso, BtCancelaNF, BtBoletos,
                                                      cbTipoBoleto, chkEmitirVarios, BtNossoNumero})
        v->addWidget(w);

    ui::conecta(BtImprimir, &QPushButton::clicked, this, [this] { imprimirClick(); });
    ui::conecta(BtListagem, &QPushButton::clicked, this, [this] { listagemClick(); });
    ui::conecta(BtCancelaNF, &QPushButton::clicked, this, [this] { cancelaNFClick(); });
    ui::conecta(BtBoletos, &QPushButton::clicked, this, [this] { boletosClick(); });
    ui::conecta(BtNossoNumero, &QPushButton::clicked, this, [this] { nossoNumeroClick(); });
    // Keeps the grid in step when the user ticks the box; carregaEmitirVarios sets the mode itself
    // when the stored value is read.
    ui::conecta(chkEmitirVarios, &QCheckBox::toggled, this, [this](bool varios) {
        m_grade->view()->setSelectionMode(varios ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    });
}

void PainelAcoesNotaF::carregaEmitirVarios()
{
    // Blanks and letter case are ignored, so " TRUE " counts as ticked; an absent setting or
    // another text leaves the box unticked.
    const QString valor = core::LeConfigLocal(kSecaoBoletosNotaF, kChaveEmitirVarios).trimmed().toLower();
    const bool varios = valor == QLatin1String("1") || valor == QLatin1String("true");
    chkEmitirVarios->setChecked(varios);
    // Set directly as well, because toggled is emitted only on a change: an unticked box that
    // stays unticked would not run the connected handler.
    m_grade->view()->setSelectionMode(varios ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void PainelAcoesNotaF::atualiza(bool cabecalhoEditavel)
{
    const bool vazio = !m_notas->isActive() || m_notas->isEmpty();
    // A null Status converts to 0 and so counts as status 0. An empty list also gives 0, which is
    // why the cancel button below tests vazio as well.
    const int status = vazio ? 0 : m_notas->value(s("Status")).toInt();
    BtImprimir->setEnabled(cabecalhoEditavel);
    BtCancelaNF->setEnabled(!vazio && (status == 0 || status == 1 || status == 2 || status == 4));
}

QString PainelAcoesNotaF::numeroAtual() const
{
    // The empty text means that there is no current invoice, and the handlers that act on one
    // invoice stop on it.
    if (!m_notas->isActive() || m_notas->isEmpty()) return {};
    return texto(m_notas->value(s("Numero"))).trimmed();
}

QStringList PainelAcoesNotaF::numerosSelecionados() const
{
    QStringList numeros;
    if (QItemSelectionModel* sel = m_grade->view()->selectionModel())
        for (const QModelIndex& i : sel->selectedRows()) {
            // Selected indexes belong to the view's model, while valueAt counts rows of the record
            // set, so each one is mapped back first. Indexes that map to nothing or lie past the
            // last record are skipped.
            const QModelIndex fonte = m_grade->gridModel()->sourceIndex(i);
            if (!fonte.isValid() || fonte.row() >= m_notas->recordCount()) continue;
            const QString n = texto(m_notas->valueAt(fonte.row(), s("Numero"))).trimmed();
            // A number is taken once, in the order the selection gives it: rows 10, 12 and 10
            // yield 10 and 12.
            if (!n.isEmpty() && !numeros.contains(n)) numeros << n;
        }
    return numeros;
}

void PainelAcoesNotaF::imprimirClick()
{
    const QString numero = numeroAtual();
    // An open edit stops the print, because the confirmed branch below edits and saves the same
    // row and would carry the user's unfinished changes along, or discard them on cancel.
    if (numero.isEmpty() || m_notas->isEditing()) return;
    db::Database db = core::database();
    switch (ImprimeNotaF(db, numero, core::datamGer().instalacao(), ImpressoraNotaF(), core::session().userCode)) {
    case ResultadoImpressaoNotaF::ViaNFSe: emit acaoNFSe(s("imprimir")); return;
    case ResultadoImpressaoNotaF::ImpressaConfirmada:
        // The printed status goes through the register's save and its checks.
        m_notas->edit();
        m_notas->setValue(s("Status"), 1);
        // After a successful save the register searches again. If the save is refused while the
        // row is still in edit, the cancel takes back the status 1, so that the row does not stay
        // open with a change the user never typed.
        if (GravaNotaF(*m_notas)) emit reabre(numero);
        else if (m_notas->isEditing()) m_notas->cancel();
        return;
    case ResultadoImpressaoNotaF::Impressa:
    // Neither outcome writes a status, so the grid needs no new search.
    case ResultadoImpressaoNotaF::Parou: return;
    }
}

void PainelAcoesNotaF::listagemClick()
{
    if (!m_notas->isActive() || m_notas->isEmpty()) return;
    core::TDatam_Ger& dm = core::datamGer();
    report::FirmHeader empresa = ui_common::cabecalhoEmpresa();
    const LayoutListagemNotaF layout = LayoutListagemNotaFDoPerfil(dm.instalacao());
    // The unit footer applies only to the standard layout with the parameter switched on; in the
    // other cases the company header stays as cabecalhoEmpresa built it.
    if (layout == LayoutListagemNotaF::Padrao && dm.LeParametroLogico(s("UtilizaRodapeUnidade"))) {
        // NotasDeVariasUnidades: the rows' units against the first row's.
        const QString primeira = texto(m_notas->valueAt(0, s("Unidade"))).trimmed();
        // The search stops at the first difference: units 1, 1, 2 set it at the third row. A list
        // of one row never enters the loop.
        bool varias = false;
        for (int r = 1; r < m_notas->recordCount() && !varias; ++r)
            varias = texto(m_notas->valueAt(r, s("Unidade"))).trimmed() != primeira;
        // When the rows share a unit, the current row supplies it without a question. With mixed
        // units the user must choose one, and an empty choice ends the listing before a report is
        // built.
        QString unidade = texto(m_notas->value(s("Unidade"))).trimmed();
        if (varias) {
            unidade = core::EscolheUnidade().trimmed();
            if (unidade.isEmpty()) {
                ui::error(s("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\rNesse "
                            "caso, é obrigatória a seleção de uma unidade para prosseguir com a impressão."));
                return;
            }
        }
        // A blank unit keeps the company's own address line.
        if (!unidade.isEmpty()) empresa.addressLine = core::DadosUnidadeRelatorio(s("RODAPE"), unidade);
    }
    QList<LinhaListagemNotaF> linhas;
    for (int r = 0; r < m_notas->recordCount(); ++r) {
        // Fields are read by row index, so building the report does not move the current row that
        // the other handlers rely on.
        auto v = [&](const char* campo) { return m_notas->valueAt(r, s(campo)); };
        LinhaListagemNotaF l;
        l.numero = texto(v("Numero"));
        l.fatura = texto(v("Fatura"));
        l.nome = texto(v("Nome"));
        l.status = texto(v("Status_ext"));
        l.data = v("Data").toDate();
        l.vencimento = v("Vencimento").toDate();
        l.valor = Currency::fromVariant(v("Valor"));
        l.pis = Currency::fromVariant(v("Valor_PIS"));
        l.cofins = Currency::fromVariant(v("Valor_COFINS"));
        l.csll = Currency::fromVariant(v("Valor_CSLL"));
        l.irrf = Currency::fromVariant(v("Valor_IR"));
        linhas << l;
    }
    auto rel = ListagemNotaF(linhas, layout, chkFrenteVerso->isChecked(), empresa);
    ui_common::ExibeRelatorio(*rel, rel->title());
}

void PainelAcoesNotaF::cancelaNFClick()
{
    const QString numero = numeroAtual();
    if (numero.isEmpty() || m_notas->isEditing()) return;
    db::Database db = core::database();
    // Only a completed cancellation triggers a new search, which shows the row's new state; a stop
    // leaves both the list and the current row alone.
    switch (CancelaNotaF(db, numero, core::session().userCode)) {
    case ResultadoCancelamentoNotaF::ViaNFSe: emit acaoNFSe(s("cancelar")); return;
    case ResultadoCancelamentoNotaF::Cancelada: emit reabre(numero); return;
    case ResultadoCancelamentoNotaF::Parou: return;
    }
}

// Carries one prepared slip over to the shared slip screen. Both paths of boletosClick end here,
// so a field added to the slip has to be filled in this one place.
void PainelAcoesNotaF::abreBoleto(const BoletoNotaF& b)
{
    ui_common::DadosBoleto d;
    d.numeroTitulo = b.nota.fatura;
    d.vencimento = b.nota.vencimento;
    d.nossoNumero = b.nota.nossoNumero;
    d.valor = b.valor;
    d.contaBancaria = b.conta;
    d.cliente = b.nota.cliente;
    d.tipoOrigem = b.modo;
    d.marcador = false;  // "NAO"
    // These references are filled by position: contract, account, NFS-e and invoice number must
    // stay in this order.
    d.referencias = {b.nota.contrato, b.nota.conta, b.nota.nfse, b.nota.numero};
    ui_common::AbreBoleto(d, window());
}

void PainelAcoesNotaF::boletosClick()
{
    const QString numero = numeroAtual();
    if (numero.isEmpty() || m_notas->isEditing()) return;
    if (!ui::confirm(s("Emitir boleto(s) bancário(s) ?"))) return;
    db::Database db = core::database();
    // The matrix slip uses the current row only. It ignores a multiple selection and asks for no
    // new search afterwards.
    if (cbTipoBoleto->currentIndex() == 0) {
        // The deposit slip takes the client, the invoice, its due date and its net value.
        const QDate vencimento = m_notas->value(s("Vencimento")).toDate();
        ui_common::ImprimeBoletaBancaria(texto(m_notas->value(s("Cliente"))), numero,
                                         vencimento.isValid() ? vencimento.toString(s("dd/MM/yyyy")) : QString(),
                                         Currency::fromVariant(m_notas->value(s("Valor_liq"))), {}, {}, window());
        return;
    }
    const QStringList selecionadas = numerosSelecionados();
    // Both conditions are needed for the batch: with the box ticked but a single row selected, the
    // code falls through to the slip of the current invoice.
    if (chkEmitirVarios->isChecked() && selecionadas.size() > 1) {
        const std::optional<QString> conta = ui_common::escolheCodigos({s("IniciaBan"), QString()});
        // Closing the choice and choosing a blank account both end the batch before anything is
        // issued.
        if (!conta || conta->trimmed().isEmpty()) return;
        if (!ui::confirm(s("Deseja realmente emitir os boletos para as notas fiscais selecionadas ?\rPara o banco ") +
                             conta->trimmed(),
                         s("Emitir Boleto"), ui::PromptKind::Warning))
            return;
        // Stored only after the second confirmation, so a batch given up half way does not change
        // the setting. carregaEmitirVarios reads this value back as ticked.
        core::GravaConfigLocal(kSecaoBoletosNotaF, kChaveEmitirVarios, s("1"));
        for (const BoletoNotaF& b : BoletosDasNotasF(db, selecionadas, conta->trimmed())) abreBoleto(b);
        emit reabre(numero);
        return;
    }
    // Without a slip for the invoice nothing opens and the list is not searched again.
    if (const std::optional<BoletoNotaF> b = BoletoDaNotaF(db, numero)) {
        abreBoleto(*b);
        emit reabre(numero);
    }
}

void PainelAcoesNotaF::nossoNumeroClick()
{
    if (!m_notas->isActive() || m_notas->isEmpty()) return;
    // The state is noted before edit() is called, since afterwards the row would count as being
    // edited either way. If the user was already editing, the number is only placed in the field
    // and goes out with the user's own save.
    const bool navegando = !m_notas->isEditing();
    if (navegando) m_notas->edit();
    m_notas->setValue(s("nossonumero"), core::NossoNumeroUlmo());
    if (navegando && GravaNotaF(*m_notas)) emit reabre(numeroAtual());
}

} // namespace lavrix::invoices
