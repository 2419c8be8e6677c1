/*
 * Builds the form with the details of the receivable to generate and turns its contents into part
 * of a generation request. The owner loads units and currencies, calls preparaPlanilha for the
 * defaults and later collects the fields through preenche. The pickers and the numbering button
 * are handled here, while the action buttons just emit signals for the owner to act on.
 * Installation profile and currency setting decide which parts are visible. Counters and the
 * progress bar show what the owner reports.
 */
#include "billing/screens/panels/paineldetalhesfatcont.h"

#include "billing/rules/ajustefaturamento.h"
#include "core/access/access.h"
#include "core/routines/contadores.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Returns the same pointer with its concrete type, so a widget can be created, named and assigned
// in one expression. focaCampo finds fields by these names.
template <class W>
W* detalheNomeado(W* w, const char* nome)
{
    w->setObjectName(s(nome));
    return w;
}

// Without a hint the button gets no tooltip.
QToolButton* detalheBotao(const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = detalheNomeado(new QToolButton, nome);
    b->setText(texto);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

// The mask accepts digits and keeps the slashes in place. An untouched field therefore returns
// "//" from text(), not an empty string, and code that tests for a missing date has to expect
// that.
QLineEdit* detalheData(const char* nome)
{
    auto* e = detalheNomeado(new QLineEdit, nome);
    e->setInputMask(s("99/99/9999;_"));
    return e;
}

// Counters show 0 until mostraContadores or mostraGeradas sets them.
QLabel* detalheContador(const char* nome) { return detalheNomeado(new QLabel(s("0")), nome); }

// A double click on a field runs its picker.
class DuploCliqueDetalhe : public QObject {
public:
    // The parent does two jobs: it owns the filter and is the context handed to ui::executa when
    // the action runs.
    DuploCliqueDetalhe(QObject* pai, std::function<void()> acao) : QObject(pai), m_acao(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            ui::executa(parent(), m_acao);
            // Consumes the double click, so the edit does not also select the word under the
            // pointer while the picker runs.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_acao;
};

} // namespace

// Widgets are created without a parent and get one when their layout is installed on the panel or
// the group box. The profile controls the client row and the fees button; multiplasMoedas controls
// the currency group.
PainelDetalhesFatCont::PainelDetalhesFatCont(const QString& perfil, bool multiplasMoedas, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(s("PainelGeracao"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int linha = 0;
    // Each field takes three grid columns: label, widget and optional button. With coluna 0 they
    // are columns 0, 1 and 2; with coluna 1 they are 3, 4 and 5. linha is captured by reference,
    // so the increments between the calls move the next fields down.
    auto campo = [&](const QString& rotulo, QWidget* w, int coluna, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(rotulo), linha, coluna * 3);
        g->addWidget(w, linha, coluna * 3 + 1);
        if (extra) g->addWidget(extra, linha, coluna * 3 + 2);
    };
    Edit26 = detalheNomeado(new QLineEdit, "Edit26");
    SpeedButton5 = detalheBotao("SpeedButton5", s("&Numerar"));
    SpeedButton5->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MaskEdit3 = detalheData("MaskEdit3");
    campo(s("Número Doc."), Edit26, 0, SpeedButton5);
    campo(s("Vencimento"), MaskEdit3, 1);
    ++linha;
    MaskEdit4 = detalheData("MaskEdit4");
    Edit30 = detalheNomeado(new QLineEdit, "Edit30");
    SB_ListarTipoLan = detalheBotao("SB_ListarTipoLan", s("..."), s("Listar Tipo Lançamento"));
    campo(s("Competência"), MaskEdit4, 0);
    campo(s("Tipo de Lançamento"), Edit30, 1, SB_ListarTipoLan);
    ++linha;
    edtSetor = detalheNomeado(new QLineEdit, "edtSetor");
    SB_ListarSetor = detalheBotao("SB_ListarSetor", s("..."), s("Listar Setor"));
    // The discount is kept as text with a decimal comma, and preenche passes it on unparsed.
    edtDesconto = detalheNomeado(new QLineEdit(s("0,00")), "edtDesconto");
    campo(s("Setor"), edtSetor, 0, SB_ListarSetor);
    campo(s("Desconto (%)"), edtDesconto, 1);
    ++linha;
    dblUnidadeAFaturar = detalheNomeado(new QComboBox, "dblUnidadeAFaturar");
    SpeedButton8 = detalheBotao("SpeedButton8", s("X"), s("Limpar unidade"));
    Edit5 = detalheNomeado(new QLineEdit, "Edit5");
    SpeedButton6 = detalheBotao("SpeedButton6", s("..."), s("Listar Clientes"));
    campo(s("Unidade"), dblUnidadeAFaturar, 0, SpeedButton8);
    // Placed by hand in columns 3 to 5, where campo would put it, because the label must be kept
    // in a member to be hidden together with its field.
    lblCliente = new QLabel(s("Cliente:"));
    g->addWidget(lblCliente, linha, 3);
    g->addWidget(Edit5, linha, 4);
    g->addWidget(SpeedButton6, linha, 5);
    // Columns 1 and 4 hold the input widgets, so they take the extra width and the labels and
    // buttons stay compact.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    v->addLayout(g);

    chbSomaCPR = detalheNomeado(new QCheckBox(s("Usar somatório mensal das faturas para o cálculo do IRRF")), "chbSomaCPR");
    v->addWidget(chbSomaCPR);
    gbMoeda = detalheNomeado(new QGroupBox(s("Moeda a faturar")), "gbMoeda");
    auto* hm = new QHBoxLayout(gbMoeda);
    dblMoeda = detalheNomeado(new QComboBox, "dblMoeda");
    edtDataCambio = detalheData("edtDataCambio");
    hm->addWidget(new QLabel(s("Moeda")));
    hm->addWidget(dblMoeda);
    hm->addWidget(new QLabel(s("Data câmbio")));
    hm->addWidget(edtDataCambio);
    hm->addStretch();
    v->addWidget(gbMoeda);
    // preparaPlanilha later uses this visibility to decide whether the currency and the exchange
    // date get defaults.
    gbMoeda->setVisible(multiplasMoedas);

    auto* contadores = new QHBoxLayout;
    lblPesquisada = detalheContador("lblPesquisada");
    lblSelecionada = detalheContador("lblSelecionada");
    lblPrevista = detalheContador("lblPrevista");
    lblGerada = detalheContador("lblGerada");
    const std::pair<const char*, QLabel*> rotulos[] = {{"Quantidade pesquisada:", lblPesquisada},
                                                        {"Quantidade selecionada:", lblSelecionada},
                                                        {"Quantidade prevista:", lblPrevista},
                                                        {"Quantidade gerada:", lblGerada}};
    for (const auto& [rotulo, l] : rotulos) {
        contadores->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        contadores->addWidget(l);
    }
    contadores->addStretch();
    v->addLayout(contadores);

    auto* progresso = new QHBoxLayout;
    lblGerandoNotas = detalheNomeado(new QLabel(s("Gerando notas. Aguarde...")), "lblGerandoNotas");
    pbNotas = detalheNomeado(new QProgressBar, "pbNotas");
    progresso->addWidget(lblGerandoNotas);
    progresso->addWidget(pbNotas, 1);
    v->addLayout(progresso);
    // The progress row stays hidden until progressoNotas reports unfinished work.
    lblGerandoNotas->hide();
    pbNotas->hide();

    auto* botoes = new QHBoxLayout;
    auto* btnMarcarTodos = detalheNomeado(new QPushButton(s("Marcar Todos")), "btnMarcarTodos");
    auto* btnGerar = detalheNomeado(new QPushButton(s("Gerar Contas a Receber")), "Button2");
    auto* btnImprimir = detalheNomeado(new QPushButton(s("Imprimir listagem")), "btnImprimirListagem");
    botoes->addWidget(btnMarcarTodos);
    botoes->addWidget(btnGerar);
    botoes->addWidget(btnImprimir);
    // Two-sided printing is not offered here: shown, off and disabled.
    chkBoxFrenteVerso = detalheNomeado(new QCheckBox(s("Imprime Frente/Verso?")), "chkBoxFrenteVerso");
    chkBoxFrenteVerso->setEnabled(false);
    botoes->addWidget(chkBoxFrenteVerso);
    auto* btnExportar = detalheNomeado(new QPushButton(s("Exportar Excel")), "btnExportarExcel");
    auto* btnHonorario = detalheNomeado(new QPushButton(s("Imprimir Honorários")), "btnHonorario");
    // Shown just for profiles with the ReciboReembolso adjustment. The button is created and
    // connected either way.
    btnHonorario->setVisible(TemAjusteFaturamento(perfil, DiferencaFaturamento::ReciboReembolso));
    botoes->addWidget(btnHonorario);
    botoes->addWidget(btnExportar);
    botoes->addStretch();
    v->addLayout(botoes);

    // One adjustment controls label, field and picker together. Hiding them does not empty Edit5:
    // preparaPlanilha can still fill it and preenche still sends it.
    const bool clientePainel = TemAjusteFaturamento(perfil, DiferencaFaturamento::ClienteDoPainel);
    lblCliente->setVisible(clientePainel);
    Edit5->setVisible(clientePainel);
    SpeedButton6->setVisible(clientePainel);
    core::travaCliente(Edit5);
    core::travaCliente(SpeedButton6);

    ui::conecta(btnGerar, &QPushButton::clicked, this, [this] { emit gerarClicado(); });
    ui::conecta(btnMarcarTodos, &QPushButton::clicked, this, [this] { emit marcarTodosClicado(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { emit imprimirClicado(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { emit exportarClicado(); });
    ui::conecta(btnHonorario, &QPushButton::clicked, this, [this] { emit honorarioClicado(); });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] { numeraClick(); });
    ui::conecta(SB_ListarTipoLan, &QToolButton::clicked, this, [this] { tipoLanClick(); });
    ui::conecta(SB_ListarSetor, &QToolButton::clicked, this, [this] { setorClick(); });
    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] { clienteClick(); });
    // Index -1 means no unit, which preenche turns into an empty code.
    ui::conecta(SpeedButton8, &QToolButton::clicked, this, [this] { dblUnidadeAFaturar->setCurrentIndex(-1); });
    // Double-clicking the field opens the same picker as the button beside it. The panel owns the
    // filter, so it is freed with the panel.
    Edit30->installEventFilter(new DuploCliqueDetalhe(this, [this] { tipoLanClick(); }));
    edtSetor->installEventFilter(new DuploCliqueDetalhe(this, [this] { setorClick(); }));
}

// Each pair is code and description: the description is shown and the code is kept as item data. A
// pair ("01", "Centro") shows "Centro" and makes preenche send "01". Adding to an empty combo box
// selects the first item, so the index is reset to -1 to avoid billing a unit nobody chose.
void PainelDetalhesFatCont::carregaUnidades(const QList<QPair<QString, QString>>& unidades)
{
    dblUnidadeAFaturar->clear();
    for (const auto& [codigo, descricao] : unidades) dblUnidadeAFaturar->addItem(descricao, codigo);
    dblUnidadeAFaturar->setCurrentIndex(-1);
}

// Unlike the units, the first currency ends up selected, until preparaPlanilha or the user picks
// another.
void PainelDetalhesFatCont::carregaMoedas(const QStringList& moedas)
{
    dblMoeda->clear();
    dblMoeda->addItems(moedas);
}

void PainelDetalhesFatCont::preparaPlanilha(const QString& cliente, const QString& moeda)
{
    // An enabled field takes the new client each time. A disabled one keeps the client it already
    // shows and is filled just when empty.
    if (Edit5->isEnabled() || Edit5->text().isEmpty()) Edit5->setText(cliente);
    // isVisibleTo asks whether the group was hidden explicitly. isVisible would also be false
    // while the panel itself is not on screen, and the defaults would be skipped.
    if (gbMoeda->isVisibleTo(this)) {
        // An empty currency falls back to R$. The combo box is not editable, so a text missing
        // from its list changes nothing; carregaMoedas has to run first.
        dblMoeda->setCurrentText(moeda.isEmpty() ? s("R$") : moeda);
        edtDataCambio->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    }
}

void PainelDetalhesFatCont::mostraContadores(int pesquisadas, int selecionadas)
{
    lblPesquisada->setText(QString::number(pesquisadas));
    lblSelecionada->setText(QString::number(selecionadas));
    // The expected quantity is the selected one, one receivable counted per selected line. The
    // generated counter is left alone.
    lblPrevista->setText(QString::number(selecionadas));
}

void PainelDetalhesFatCont::mostraGeradas(int geradas) { lblGerada->setText(QString::number(geradas)); }

bool PainelDetalhesFatCont::frenteVerso() const { return chkBoxFrenteVerso->isChecked(); }

// With a total of 5, the row shows from 0 to 4 done and hides at 5. A total of 0 hides it as well,
// since nothing remains.
void PainelDetalhesFatCont::progressoNotas(int feitas, int total)
{
    const bool visivel = feitas < total;
    lblGerandoNotas->setVisible(visivel);
    pbNotas->setVisible(visivel);
    pbNotas->setRange(0, total);
    pbNotas->setValue(feitas);
}

// Copies the fields without validating them. Due date and billing month travel as masked text, so
// an empty one arrives as "//", while the exchange date is parsed and becomes an invalid QDate
// when incomplete. The currency is sent even if its group is hidden.
void PainelDetalhesFatCont::preenche(PedidoFaturaContrato& p) const
{
    p.numdoc = Edit26->text().trimmed();
    p.vencimento = MaskEdit3->text();
    p.competencia = MaskEdit4->text();
    p.tipolan = Edit30->text().trimmed();
    p.setor = edtSetor->text();
    p.desconto = edtDesconto->text();
    p.somaMensal = chbSomaCPR->isChecked();
    p.clientePainel = Edit5->text().trimmed();
    // Without a selected unit the code is an empty string.
    p.unidadeFaturar = dblUnidadeAFaturar->currentIndex() >= 0 ? dblUnidadeAFaturar->currentData().toString() : QString();
    p.moedaFaturar = dblMoeda->currentText();
    p.dataCambio = QDate::fromString(edtDataCambio->text(), s("dd/MM/yyyy"));
}

void PainelDetalhesFatCont::focaCampo(const QString& nome)
{
    // The name is a widget's object name, searched through all descendants. An unknown name does
    // nothing.
    if (auto* w = findChild<QWidget*>(nome)) w->setFocus();
}

// Takes the next number of the "FAT" counter. The field is emptied first, so if ProximoNumero
// throws, no old number stays behind.
void PainelDetalhesFatCont::numeraClick()
{
    Edit26->clear();
    Edit26->setText(QString::number(core::ProximoNumero(s("FAT"))));
}

// The picker receives the current text, and whatever it returns replaces the field.
void PainelDetalhesFatCont::tipoLanClick() { Edit30->setText(ui_common::Form_entrFin().IniciaLan(Edit30->text())); }

void PainelDetalhesFatCont::setorClick() { edtSetor->setText(ui_common::Form_entrFin().IniciaSet(edtSetor->text())); }

void PainelDetalhesFatCont::clienteClick()
{
    // Without a chosen client the optional is empty and the field keeps its text.
    if (const auto c = ui_common::escolheCliente(Edit5->text(), false)) Edit5->setText(*c);
}

// Switching the numbering button off keeps a click from replacing the reserved number with a fresh
// one from the counter.
void PainelDetalhesFatCont::usaNumeroReservado(qint64 numero)
{
    Edit26->setText(QString::number(numero));
    SpeedButton5->setEnabled(false);
}

} // namespace lavrix::billing
