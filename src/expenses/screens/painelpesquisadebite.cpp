#include "expenses/screens/painelpesquisadebite.h"

#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

PainelPesquisaDebite::PainelPesquisaDebite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsPesquisa"));
    auto* f = new QFormLayout(this);
    edtNumero = new QLineEdit(this);
    edtNumero->setObjectName(s("edtNumero"));
    f->addRow(s("Número"), edtNumero);
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(s("cbStatus"));
    f->addRow(s("Status"), cbStatus);
    edtAdvogado = new QLineEdit(this);
    edtAdvogado->setObjectName(s("edtAdvogadoPesquisa"));
    f->addRow(s("Advogado"), edtAdvogado);
    auto* linhaCliente = new QHBoxLayout;
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtClientePesquisa"));
    spCliente = new QToolButton(this);
    spCliente->setObjectName(s("spClientePesquisa"));
    spCliente->setText(s("..."));
    cbFiltroCliente = new QComboBox(this);
    cbFiltroCliente->setObjectName(s("Cb_Filtro_Cliente"));
    cbFiltroCliente->addItems({s("Inicia com"), s("Igual")});
    linhaCliente->addWidget(edtCliente);
    linhaCliente->addWidget(spCliente);
    linhaCliente->addWidget(cbFiltroCliente);
    f->addRow(s("Cliente"), linhaCliente);
    cbSolicitante = new QComboBox(this);
    cbSolicitante->setObjectName(s("cmbSolicitante"));
    f->addRow(s("Solicitante"), cbSolicitante);
    auto* periodo = new QHBoxLayout;
    chkUsarDatas = new QCheckBox(s("Usar Datas"), this);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    dtInicial = new QDateEdit(this);
    dtInicial->setObjectName(s("dtInicial"));
    dtInicial->setDisplayFormat(s("dd/MM/yyyy"));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit(this);
    dtFinal->setObjectName(s("dtFinal"));
    dtFinal->setDisplayFormat(s("dd/MM/yyyy"));
    dtFinal->setCalendarPopup(true);
    periodo->addWidget(chkUsarDatas);
    periodo->addWidget(dtInicial);
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    f->addRow(s("Período"), periodo);
    auto* pago = new QHBoxLayout;
    rbPagos = new QRadioButton(s("Debites pagos"), this);
    rbPagos->setObjectName(s("rbPagos"));
    rbNaoPagos = new QRadioButton(s("Debites não pagos"), this);
    rbNaoPagos->setObjectName(s("rbNaoPagos"));
    rbPagoTodos = new QRadioButton(s("Todos"), this);
    rbPagoTodos->setObjectName(s("rbPagoTodos"));
    rbPagoTodos->setChecked(true);
    for (QRadioButton* r : {rbPagos, rbNaoPagos, rbPagoTodos}) pago->addWidget(r);
    pago->addStretch();
    f->addRow(s("Pago"), pago);
    chkGridSimplificado = new QCheckBox(s("Grid simplificado"), this);
    chkGridSimplificado->setObjectName(s("Chq_Pesquisa_Rapida"));
    f->addRow(QString(), chkGridSimplificado);
    BtProcura = new QPushButton(s("&Procurar"), this);
    BtProcura->setObjectName(s("BtProcura"));
    BtProcura->setAutoDefault(false);
    f->addRow(QString(), BtProcura);
    preencheStatus({});
    connect(edtCliente, &QLineEdit::editingFinished, this, &PainelPesquisaDebite::clienteSaiu);
}

void PainelPesquisaDebite::preencheSolicitantes(const QString& cliente, const QStringList& contatos)
{
    if (!m_clienteSolicitantes.isEmpty() && m_clienteSolicitantes == cliente) return;
    m_clienteSolicitantes = cliente;
    cbSolicitante->clear();
    cbSolicitante->addItem(QString());
    cbSolicitante->addItem(s("Debites sem solicitante"));
    cbSolicitante->addItems(contatos);
}

void PainelPesquisaDebite::definePago(PagoDebite p)
{
    (p == PagoDebite::Pagos ? rbPagos : p == PagoDebite::NaoPagos ? rbNaoPagos : rbPagoTodos)->setChecked(true);
}

void PainelPesquisaDebite::preencheStatus(const QList<QPair<int, QString>>& visiveis)
{
    cbStatus->clear();
    for (const auto& v : visiveis) cbStatus->addItem(v.second, v.first);
    cbStatus->addItem(s("Todos"), -1);
}

void PainelPesquisaDebite::definePeriodo(const QDate& de, const QDate& ate)
{
    chkUsarDatas->setChecked(true);
    dtInicial->setDate(de);
    dtFinal->setDate(ate);
}

FiltroRegistroDebites PainelPesquisaDebite::filtro() const
{
    FiltroRegistroDebites f;
    f.numero = edtNumero->text().trimmed();
    f.status = cbStatus->currentIndex() >= 0 ? cbStatus->currentData().toInt() : -1;
    f.advogado = edtAdvogado->text().trimmed();
    f.cliente = edtCliente->text().trimmed();
    f.clienteIgual = cbFiltroCliente->currentIndex() == 1;
    if (cbSolicitante->currentIndex() == 1)
        f.semSolicitante = true;
    else if (cbSolicitante->currentIndex() > 1)
        f.solicitante = cbSolicitante->currentText();
    f.pago = rbPagos->isChecked() ? PagoDebite::Pagos : rbNaoPagos->isChecked() ? PagoDebite::NaoPagos : PagoDebite::Todos;
    f.usarDatas = chkUsarDatas->isChecked();
    f.de = dtInicial->date();
    f.ate = dtFinal->date();
    return f;
}

} // namespace lavrix::expenses
