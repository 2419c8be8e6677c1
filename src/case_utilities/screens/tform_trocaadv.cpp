/*
 * Gathers a lawyer swap from the screen, checks and confirms it, writes it and records it in the
 * audit log. The constructor fills the lists and leaves the folder option at "Não trocar";
 * RTProcClick() then keeps the filter panel and the contract boxes in step with the chosen option.
 * pedido() turns the controls into one request, and BitBtn1Click() takes that request through
 * VerificaTrocaAdvogado, the confirmations and GravaTrocaAdvogado. The rules on what an option
 * permits are asked of functions outside the form, which only applies their answers to the
 * controls.
 */
#include "case_utilities/screens/tform_trocaadv.h"

#include "case_utilities/rules/trocaadvogado.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

// Returns the widget with its own type, so it can be created, named and stored in a typed member
// in a single expression.
template <class T>
T* nomeTrocaAdv(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A list whose first entry is the empty choice.
QComboBox* listaTrocaAdv(QWidget* pai, const char* nome, const QList<ItemListaTroca>& itens)
{
    auto* c = nomeTrocaAdv(new QComboBox(pai), nome);
    c->addItem(QString(), QString());
    // The user sees exibido, while codigo travels as the item data that chaveTrocaAdv() reads
    // back. The empty entry above stays at index 0, which the clearing buttons depend on.
    for (const ItemListaTroca& i : itens) c->addItem(i.exibido, i.codigo);
    c->setMinimumWidth(220);
    return c;
}

// Gives the code behind the selected entry, not its text. The empty choice yields an empty string,
// as does a list with no selection, and outer blanks are cut, so " 12 " becomes "12".
QString chaveTrocaAdv(const QComboBox* c)
{
    return c->currentData().toString().trimmed();
}

// The data module's cached active lawyers; read here while it is closed.
QList<ItemListaTroca> advogadosAtivosTrocaAdv(db::Database& db)
{
    const db::RecordSet* ativos = core::datamGer().lookup(QStringLiteral("TAdvogadoAtivo"));
    // A missing or closed lookup leads to a query on the database. An open one with no rows does
    // not: it gives an empty list.
    if (!ativos || !ativos->isActive()) return AdvogadosAtivosTroca(db);
    QList<ItemListaTroca> l;
    for (int i = 0; i < ativos->recordCount(); ++i)
        l.append({ativos->valueAt(i, QStringLiteral("Codigo")).toString(), ativos->valueAt(i, QStringLiteral("Razao")).toString()});
    return l;
}

QPushButton* botaoTrocaAdv(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = nomeTrocaAdv(new QPushButton(texto, pai), nome);
    b->setFixedWidth(32);
    // Push buttons in a QDialog are auto-default, so without this Enter in a filter field could
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm_TrocaAdv::TForm_TrocaAdv(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_TrocaAdv"));
    setWindowTitle(QStringLiteral("Troca de advogados"));
    db::Database& db = core::database();
    auto* raiz = new QVBoxLayout(this);

    auto* advogados = new QGridLayout;
    // The lawyer to be replaced comes from the general list and the replacement from the active
    // ones, so the two lists can differ. Either may hold a code the other lacks.
    DBLookupComboBox1 = listaTrocaAdv(this, "DBLookupComboBox1", AdvogadosTroca(db));
    DBLookupComboBox2 = listaTrocaAdv(this, "DBLookupComboBox2", advogadosAtivosTrocaAdv(db));
    advogados->addWidget(nomeTrocaAdv(new QLabel(QStringLiteral("Advogado Original"), this), "Label1"), 0, 0);
    advogados->addWidget(DBLookupComboBox1, 0, 1);
    advogados->addWidget(nomeTrocaAdv(new QLabel(QStringLiteral("Trocar Por:"), this), "Label2"), 1, 0);
    advogados->addWidget(DBLookupComboBox2, 1, 1);
    advogados->setColumnStretch(1, 1);
    raiz->addLayout(advogados);

    RTProc = nomeTrocaAdv(new QGroupBox(QStringLiteral("Processos/Projetos Trocar:"), this), "RTProc");
    auto* opcoes = new QHBoxLayout(RTProc);
    m_opcoes = new QButtonGroup(this);
    const char* nomes[] = {"RTProc0", "RTProc1", "RTProc2", "RTProc3"};
    const QString textos[] = {QStringLiteral("Todos"), QStringLiteral("Especificar"),
                              QStringLiteral("Especificar(sem Original)"), QStringLiteral("Não trocar")};
    // The loop index becomes the button id, and opcao() casts that id to OpcaoTrocaProcessos. The
    // texts must therefore stay in the order of the enumeration: "Especificar" is button 1 and has
    // to mean value 1.
    for (int i = 0; i < 4; ++i) {
        auto* r = nomeTrocaAdv(new QRadioButton(textos[i], RTProc), nomes[i]);
        m_opcoes->addButton(r, i);
        opcoes->addWidget(r);
    }
    // Starting with a checked button means checkedId() does not return -1, since an exclusive
    // group keeps one button checked from then on. The choice made here leaves folders alone until
    // the user decides otherwise.
    m_opcoes->button(int(OpcaoTrocaProcessos::NaoTrocar))->setChecked(true);
    raiz->addWidget(RTProc);
    raiz->addWidget(montaFiltros());

    CheckPrazo = nomeTrocaAdv(new QCheckBox(QStringLiteral("Trocar em Prazos (Ativos)"), this), "CheckPrazo");
    CheckContR = nomeTrocaAdv(new QCheckBox(QStringLiteral("Trocar em Contratos (Responsavel)"), this), "CheckContR");
    CheckContH = nomeTrocaAdv(new QCheckBox(QStringLiteral("Trocar em Contratos (Hora Individual)"), this), "CheckContH");
    raiz->addWidget(CheckPrazo);
    raiz->addWidget(CheckContR);
    raiz->addWidget(CheckContH);
    Lbl_Msg_Sync = nomeTrocaAdv(new QLabel(QStringLiteral("Pastas em sincronia não serão afetadas. ( Lavsync )"), this),
                                "Lbl_Msg_Sync");
    Lbl_Msg_Sync->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Stays hidden until showEvent() has counted the synchronised folders.
    Lbl_Msg_Sync->setVisible(false);
    raiz->addWidget(Lbl_Msg_Sync);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = nomeTrocaAdv(new QPushButton(QStringLiteral("&Trocar"), this), "BitBtn1");
    BitBtn2 = nomeTrocaAdv(new QPushButton(QStringLiteral("&Sair"), this), "BitBtn2");
    // Neither button answers to Enter pressed in a field, so the swap starts from a deliberate
    // press of the button.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);
    resize(640, 420);

    ui::conecta(m_opcoes, &QButtonGroup::idClicked, this, [this] { RTProcClick(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    // idClicked comes from user clicks and not from setChecked(), so the starting option has to be
    // applied by hand. The call must come after montaFiltros() and the contract boxes, because it
    // uses Panel1, CheckContR and CheckContH.
    RTProcClick();
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
}

// The seven folder filters, each with its clearing or picking button.
QWidget* TForm_TrocaAdv::montaFiltros()
{
    db::Database& db = core::database();
    Panel1 = nomeTrocaAdv(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(Panel1);
    DBLookupComboBox9 = listaTrocaAdv(Panel1, "DBLookupComboBox9", TribunaisTroca(db));
    DBLookupComboBox6 = listaTrocaAdv(Panel1, "DBLookupComboBox6", ComarcasTroca(db));
    DBLookupComboBox31 = listaTrocaAdv(Panel1, "DBLookupComboBox31", VarasTroca(db));
    Edit3 = nomeTrocaAdv(new QLineEdit(Panel1), "Edit3");
    Edit4 = nomeTrocaAdv(new QLineEdit(Panel1), "Edit4");
    Edit1 = nomeTrocaAdv(new QLineEdit(Panel1), "Edit1");
    Edit2 = nomeTrocaAdv(new QLineEdit(Panel1), "Edit2");
    Edit2->setMaxLength(2);
    const QString c = QStringLiteral("C");
    auto* limpaLocal = botaoTrocaAdv(Panel1, c, "btnLimpaLocal");
    auto* limpaComarca = botaoTrocaAdv(Panel1, c, "btnLimpaComarca");
    auto* limpaVara = botaoTrocaAdv(Panel1, c, "btnLimpaVara");
    auto* cliente = botaoTrocaAdv(Panel1, c, "btnCliente");
    auto* conta = botaoTrocaAdv(Panel1, QStringLiteral("CC"), "btnConta");
    auto* setor = botaoTrocaAdv(Panel1, c, "btnSetor");
    int linha = 0;
    // Puts the label on the current row without moving on. The last widget of each row advances
    // linha, so "Local" is row 0 and "UF" row 6; a new filter has to follow the same pattern or
    // two rows will overlap.
    const auto rotulo = [&](const char* nome, const QString& texto) {
        g->addWidget(nomeTrocaAdv(new QLabel(texto, Panel1), nome), linha, 0);
    };
    rotulo("Label5", QStringLiteral("Local"));
    g->addWidget(DBLookupComboBox9, linha, 1);
    g->addWidget(limpaLocal, linha++, 2);
    rotulo("Label6", QStringLiteral("Cidade/Comarca"));
    g->addWidget(DBLookupComboBox6, linha, 1);
    g->addWidget(limpaComarca, linha++, 2);
    rotulo("Label7", QStringLiteral("Varas"));
    g->addWidget(DBLookupComboBox31, linha, 1);
    g->addWidget(limpaVara, linha++, 2);
    rotulo("Label3", QStringLiteral("Cliente"));
    g->addWidget(Edit3, linha, 1);
    g->addWidget(cliente, linha++, 2);
    rotulo("Label4", QStringLiteral("Conta (opcional)"));
    g->addWidget(Edit4, linha, 1);
    g->addWidget(conta, linha++, 2);
    rotulo("Label8", QStringLiteral("Setor"));
    g->addWidget(Edit1, linha, 1);
    g->addWidget(setor, linha++, 2);
    rotulo("Label9", QStringLiteral("UF"));
    g->addWidget(Edit2, linha++, 1);
    g->setColumnStretch(1, 1);

    // Index 0 is the empty entry added by listaTrocaAdv(), so this removes the filter. Index -1
    // would also read as empty, but the list would show no entry as chosen.
    ui::conecta(limpaLocal, &QPushButton::clicked, this, [this] { DBLookupComboBox9->setCurrentIndex(0); });
    ui::conecta(limpaComarca, &QPushButton::clicked, this, [this] { DBLookupComboBox6->setCurrentIndex(0); });
    ui::conecta(limpaVara, &QPushButton::clicked, this, [this] { DBLookupComboBox31->setCurrentIndex(0); });
    ui::conecta(cliente, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = QStringLiteral("Iniciacli");
        p.atual = Edit3->text();
        // No value in the result leaves the field as it was, while a value that is itself empty
        // clears it.
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) Edit3->setText(*r);
    });
    ui::conecta(conta, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = QStringLiteral("IniciaCon");
        // Passes the client code as it stands at the moment of the click, so the client is best
        // filled in before the account is picked. Unlike the other two pickers, this one does not
        // pass on its own field's text.
        p.argumento = Edit3->text();
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) Edit4->setText(*r);
    });
    ui::conecta(setor, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = QStringLiteral("IniciaSet");
        p.atual = Edit1->text();
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) Edit1->setText(*r);
    });
    return Panel1;
}

void TForm_TrocaAdv::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Counts on each show, so the notice follows the database when the form is hidden and shown
    // again. One synchronised folder is enough to display it.
    ui::executa(this, [this] { Lbl_Msg_Sync->setVisible(ContaPastasSincronizadas(core::database()) > 0); });
}

OpcaoTrocaProcessos TForm_TrocaAdv::opcao() const
{
    return OpcaoTrocaProcessos(m_opcoes->checkedId());
}

// The way to select an option from code: setChecked() alone would move the button but leave the
// panel and the contract boxes in their previous state.
void TForm_TrocaAdv::escolheOpcao(OpcaoTrocaProcessos o)
{
    m_opcoes->button(int(o))->setChecked(true);
    RTProcClick();
}

void TForm_TrocaAdv::RTProcClick()
{
    const OpcaoTrocaProcessos o = opcao();
    Panel1->setVisible(FiltrosVisiveis(o));
    const bool contratos = ContratosPermitidos(o);
    for (QCheckBox* box : {CheckContR, CheckContH}) {
        // Unticks before disabling, because pedido() reads isChecked() even on a disabled box and
        // would still ask for the contract swap. Going back to an option that permits contracts
        // enables the boxes but does not restore the ticks.
        if (!contratos) box->setChecked(false);
        box->setEnabled(contratos);
    }
}

PedidoTrocaAdvogado TForm_TrocaAdv::pedido() const
{
    PedidoTrocaAdvogado p;
    p.origem = chaveTrocaAdv(DBLookupComboBox1);
    p.destino = chaveTrocaAdv(DBLookupComboBox2);
    p.opcao = opcao();
    // The filter values are copied even while Panel1 is hidden, since hiding it does not clear its
    // fields. p.opcao goes along in the same request to tell which choice was in force.
    p.filtro.tribunal = chaveTrocaAdv(DBLookupComboBox9);
    p.filtro.comarca = chaveTrocaAdv(DBLookupComboBox6);
    p.filtro.vara = chaveTrocaAdv(DBLookupComboBox31);
    p.filtro.cliente = Edit3->text().trimmed();
    p.filtro.conta = Edit4->text().trimmed();
    p.filtro.setor = Edit1->text().trimmed();
    p.filtro.uf = Edit2->text().trimmed();
    p.prazos = CheckPrazo->isChecked();
    p.contratos = CheckContR->isChecked();
    p.horaIndividual = CheckContH->isChecked();
    return p;
}

void TForm_TrocaAdv::BitBtn1Click()
{
    // The request is taken once, so the check, the write and the audit record all work on the same
    // values.
    const PedidoTrocaAdvogado p = pedido();
    if (const std::optional<QString> erro = VerificaTrocaAdvogado(p)) {
        ui::error(*erro);
        return;
    }
    // The question shows the names from the lists, while the request carries their codes.
    if (!ui::confirm(ConfirmacaoTrocaAdvogado(DBLookupComboBox1->currentText(), DBLookupComboBox2->currentText())))
        return;
    // This option gets a question of its own on top of the general one. For the others the first
    // half of the condition is false and no second dialog appears.
    if (p.opcao == OpcaoTrocaProcessos::EspecificarSemOriginal && !ui::confirm(ConfirmacaoSemOriginal())) return;
    // If this throws, the method ends here: neither the success message nor the audit record below
    // is reached.
    GravaTrocaAdvogado(core::database(), p);
    ui::information(QStringLiteral("Dados trocados com sucesso"));
    const QString usuario = core::session().userCode;
    core::GravaSegNaConexao(core::database(), usuario, QStringLiteral("Troca_Adv"), QStringLiteral("Alterar"), usuario,
                            p.origem, p.destino);
}

} // namespace lavrix::case_utilities
