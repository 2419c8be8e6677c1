#include "ui_common/pickers/tform_entrada_contato_cliente.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/montaconsultacontatos.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

namespace lavrix::ui_common {

namespace {

QPointer<TForm_entrada_Contato_Cliente>& instanciaContato()
{
    static QPointer<TForm_entrada_Contato_Cliente> p;
    return p;
}

} // namespace

TForm_entrada_Contato_Cliente::TForm_entrada_Contato_Cliente(QWidget* parent) : TForm_entrcad(parent)
{
    setObjectName(QStringLiteral("Form_entrada_Contato_Cliente"));
    resize(width(), 701);
    // Rows are marked through the check column and the bar only.
    m_eventosGrade = false;
    rgCliContato = new QGroupBox(QStringLiteral("Lista Somente Clientes Com Contato"), this);
    rgCliContato->setObjectName(QStringLiteral("rgCliContato"));
    auto* l = new QHBoxLayout(rgCliContato);
    rbSim = new QRadioButton(QStringLiteral("Sim"), rgCliContato);
    rbSim->setObjectName(QStringLiteral("rbSim"));
    rbNao = new QRadioButton(QStringLiteral("Não"), rgCliContato);
    rbNao->setObjectName(QStringLiteral("rbNao"));
    rbSim->setChecked(true);
    l->addWidget(rbSim);
    l->addWidget(rbNao);
    // Under OK and Cancel, at the bottom left.
    m_colunaBotoes->insertWidget(2, rgCliContato);
    lblUnidade->setText(QStringLiteral("Grupo Econômico"));
    // The name boxes, the sector and the free search take no part here.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, Label4, Edit3, Label5, Edit4,
                                                      btn_LimparCamposNomeRazao, lblSetor, cmbSetor, btnSetor,
                                                      Lbl_Consulta_Livre, edt_consulta_livre})
        w->setVisible(false);
    AplicaRegrasTela(this);
}

void TForm_entrada_Contato_Cliente::LimpaPesquisaContato() { Edit1->clear(); }

void TForm_entrada_Contato_Cliente::carregaGrupos()
{
    const QString atual = cmbUnidade->currentData().toString();
    QSignalBlocker b(cmbUnidade);
    cmbUnidade->clear();
    db::Query q = core::database().query(QStringLiteral("SELECT * FROM Rirod_GrupoCliente ORDER BY Descricao"));
    q.exec();
    while (q.next()) cmbUnidade->addItem(q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Codigo")));
    cmbUnidade->setCurrentIndex(cmbUnidade->findData(atual));
}

void TForm_entrada_Contato_Cliente::MontaConsultaContatos()
{
    PedidoContatos p;
    p.somenteComContato = rbSim->isChecked();
    p.indiceBTexto = indiceB->currentText();
    p.Edit1 = Edit1->text();
    p.grupo = cmbUnidade->currentData().toString();
    p.Cbx_Status = Cbx_Status->currentText();
    const ConsultaEntrada c = ui_common::MontaConsultaContatos(p);
    if (c.sql.isEmpty()) return;
    abreLista(ModoAtual, c.sql, c.params, QStringLiteral("Codigo"), true);
    m_consulta.colunas = c.colunas;
}

QString TForm_entrada_Contato_Cliente::colunaChave() const { return QStringLiteral("Codigo"); }

QString TForm_entrada_Contato_Cliente::IniciaCliContato(const QString& inicial)
{
    if (recusaChamada()) return inicial;
    Chamada chamada(*this);
    LimpaPesquisaContato();
    Edit1->setText(inicial);
    for (QWidget* w : std::initializer_list<QWidget*>{lblUnidade, cmbUnidade, btnUnidade, pnlStatus, Lbl_Status,
                                                      Cbx_Status, Label2, Edit1, Label1, indiceB})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, Label4, Edit3, Label5, Edit4,
                                                      btn_LimparCamposNomeRazao})
        w->hide();
    rbSim->setChecked(true);
    carregaGrupos();
    MontaConsultaContatos();
    AtualizaGrid(QStringLiteral("Codigo"));
    habilitaMarcacao(true);
    return resultado(executa(QStringLiteral("Selecione Contato(s) a Exportar")), inicial, false);
}

void TForm_entrada_Contato_Cliente::SpeedButton9Click()
{
    Timer->stop();
    MontaConsultaContatos();
}

void TForm_entrada_Contato_Cliente::Sb_DesmarcaTodosClick()
{
    TForm_entrcad::Sb_DesmarcaTodosClick();
    BitBtn1->setEnabled(true);
}

TForm_entrada_Contato_Cliente& Form_entrada_Contato_Cliente()
{
    if (!instanciaContato()) instanciaContato() = new TForm_entrada_Contato_Cliente(QApplication::activeWindow());
    return *instanciaContato();
}

TForm_entrada_Contato_Cliente* criaForm_entrada_Contato_Cliente(QWidget* parent)
{
    instanciaContato() = new TForm_entrada_Contato_Cliente(parent);
    return instanciaContato();
}

} // namespace lavrix::ui_common
