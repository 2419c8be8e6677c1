/*
 * Collects report options in a modal dialog and turns them into a printed list. The constructor
 * calls monta() to create the controls, then hides the active-only box where the installation does
 * not offer it. Nothing is validated or stored here: when the preview button is pressed,
 * BitBtn4Click() has filtro() read the controls afresh, loads the rows with LeRelCasos and hands
 * them with the display options to the report. The two halves meet at the combo box indexes, so
 * the order of the entries in monta() is part of what filtro() and BitBtn4Click() rely on.
 */
#include "case_utilities/screens/tform_relcasos.h"

#include "case_utilities/reports/relatoriospastas.h"
#include "case_utilities/rules/relatoriospastas.h"
#include "case_utilities/screens/controlesrelpastas.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

// The dialog deletes itself when closed, so it has to be created with new, and a caller must not
// touch the pointer afterwards. monta() has to run first because chbAtivo does not exist before
// it.
TForm_RelCasos::TForm_RelCasos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_RelCasos"));
    setWindowTitle(QString::fromUtf8("Relatório de Identificadores de Contas"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    monta();
    chbAtivo->setVisible(OpcaoAtivosRelCasos(core::datamGer().instalacao()));
    ui_common::AplicaRegrasTela(this);
}

void TForm_RelCasos::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    filtros->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(filtros);
    struct CampoRelCasos {
        QLineEdit** campo;
        const char* nome;
        const char* rotulo;
        const char* procura;
        const char* limpa;
        const char* operacao;
    };
    // Each row ties a member pointer to its label, its object names and the picker operation. The
    // loop fills the member through the address in campo, so a field left out of this table would
    // stay an uninitialised pointer.
    const CampoRelCasos campos[] = {
        {&Editcli, "Editcli", "Cliente ( Código )", "SpeedButton1", "SpeedButton2", "Iniciacli"},
        {&EditSetor, "EditSetor", "Setor de Custo ( Código )", "SpeedButton3", "SpeedButton4", "IniciaSet"},
        {&edtSocio, "edtSocio", "Sócio", "SpeedButton5", "SpeedButton6", "IniciaSocio"},
        {&edtCoord, "edtCoord", "Correspondente / Coordenador ", "SpeedButton7", "SpeedButton8", "IniciaAdv"}};
    int linha = 0;
    for (const CampoRelCasos& c : campos) {
        QToolButton* busca = nullptr;
        QLineEdit* e = CodigoRelPastas(filtros, g, linha++, 0, c.nome, QString::fromUtf8(c.rotulo), c.procura, &busca, c.limpa);
        *c.campo = e;
        const QString operacao = QString::fromLatin1(c.operacao);
        // The lambda copies e and operacao because both are locals of one loop pass and the click
        // comes long after monta() has returned.
        ui::conecta(busca, &QToolButton::clicked, this, [e, operacao] {
            e->setText(ui_common::escolheCodigo(operacao, e->text()));
            e->setFocus();
        });
    }
    g->addWidget(new QLabel(QStringLiteral("Orderm"), filtros), linha, 0);
    cbOrdem = new QComboBox(filtros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QString::fromUtf8("Alfabética (Padrão)"), QString::fromUtf8("Código"), QStringLiteral("Nome"),
                       QString::fromUtf8("Razão Social"), QString::fromUtf8("Sócio"), QStringLiteral("Coordenador"),
                       QStringLiteral("Setor")});
    g->addWidget(cbOrdem, linha++, 1);
    rgOpcao = new QComboBox(filtros);
    rgOpcao->setObjectName(QStringLiteral("rgOpcao"));
    rgOpcao->addItems({QStringLiteral("Somente Clientes com Casos"), QStringLiteral("Todos os Clientes")});
    g->addWidget(rgOpcao, linha++, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Exibir no relatório"), filtros), linha, 0);
    rgExibir = new QComboBox(filtros);
    rgExibir->setObjectName(QStringLiteral("rgExibir"));
    rgExibir->addItems({QStringLiteral("Nome"), QString::fromUtf8("Razão Social")});
    // Razão Social is the starting choice, so exibeNome is false unless the user changes it.
    rgExibir->setCurrentIndex(1);
    g->addWidget(rgExibir, linha++, 1);
    chbAtivo = new QCheckBox(QStringLiteral("Somente ativos."), filtros);
    chbAtivo->setObjectName(QStringLiteral("chbAtivo"));
    g->addWidget(chbAtivo, linha, 0);
    chkBoxFrenteVerso = new QCheckBox(QStringLiteral("Imprime frente - verso?"), filtros);
    chkBoxFrenteVerso->setObjectName(QStringLiteral("chkBoxFrenteVerso"));
    g->addWidget(chkBoxFrenteVerso, linha, 1);
    raiz->addWidget(filtros);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn4 = new QPushButton(QStringLiteral("&Preview"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancela"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TForm_RelCasos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can be shown more than once, and the flag keeps the window adjustment to the first
    // time.
    if (m_mostrada) return;
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
}

// Line edits pass Enter on to the dialog, where QDialog would press the default button and open
// the preview too early. A focused push button is left out of this, so Enter still works on it.
// The picker buttons are QToolButtons and do not count as push buttons here.
void TForm_RelCasos::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

FiltroRelCasos TForm_RelCasos::filtro() const
{
    FiltroRelCasos f;
    // The client and the sector are compared as typed.
    f.cliente = Editcli->text();
    f.setor = EditSetor->text();
    f.socio = edtSocio->text();
    f.coordenador = edtCoord->text();
    // The installation option is tested again, so a ticked but hidden box cannot narrow the
    // report: with the option off the result is false whatever chbAtivo holds.
    f.somenteAtivos = OpcaoAtivosRelCasos(core::datamGer().instalacao()) && chbAtivo->isChecked();
    f.todosClientes = rgOpcao->currentIndex() == 1;
    // The index is cast straight to the enumeration, so the entries of cbOrdem must keep the order
    // of OrdemRelCasos. Picking "Razão Social", for example, passes 3. A new entry needs its
    // enumerator at the same position.
    f.ordem = static_cast<OrdemRelCasos>(cbOrdem->currentIndex());
    return f;
}

void TForm_RelCasos::BitBtn4Click()
{
    // The rows are read in full before the report is built, so each preview shows the data as it
    // was at that click.
    const QList<LinhaRelCasos> linhas = LeRelCasos(core::database(), filtro());
    OpcoesRelCasos o;
    o.exibeNome = rgExibir->currentIndex() == 0;
    auto r = RelCasos(CabecalhoDaFirmaRelPastas(QString(), chkBoxFrenteVerso->isChecked()), o, linhas);
    ui_common::ExibeRelatorio(*r, QString::fromUtf8("RELATÓRIO DE IDENTIFICADORES DE CONTAS"));
}

} // namespace lavrix::case_utilities
