#include "expenses/screens/tfrm_faturamento_debite_selecionar.h"

#include "core/session.h"
#include "expenses/data/alteracaostatusdebites.h"
#include "expenses/rules/alteracaostatusdebites.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposfiltro.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

enum ColunaSelecaoDeb { ColNumero, ColCliente, ColData, ColValor, ColStatus, ColStatusCod };

} // namespace

TFrm_Faturamento_Debite_Selecionar::TFrm_Faturamento_Debite_Selecionar(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Faturamento_Debite_Selecionar"));
    setWindowTitle(s("Faturamento de Debite ( Seleção )"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(720, 460);

    btnMarcarTodos = ui_common::botaoFiltro(this, "btnMarcarTodos", s("Marcar Todos"));
    btnDesmarcarTodos = ui_common::botaoFiltro(this, "btnDesmarcarTodos", s("Desmarcar Todos"));
    btnInverter = ui_common::botaoFiltro(this, "btnInverter", s("Inverter seleção"));
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(btnMarcarTodos);
    marcas->addWidget(btnDesmarcarTodos);
    marcas->addWidget(btnInverter);
    marcas->addStretch(1);

    Lst_Debites = new QTreeWidget(this);
    Lst_Debites->setObjectName(s("Lst_Debites"));
    Lst_Debites->setRootIsDecorated(false);
    Lst_Debites->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lst_Debites->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lst_Debites->setHeaderLabels({s("Número"), s("Cliente"), s("Data"), s("Valor"), s("Status"), s("StatusCod")});
    Lst_Debites->setColumnHidden(ColStatusCod, true);
    Lst_Debites->setColumnWidth(ColNumero, 90);
    Lst_Debites->setColumnWidth(ColCliente, 250);
    Lst_Debites->setColumnWidth(ColData, 90);
    Lst_Debites->setColumnWidth(ColValor, 100);

    pnlStatus = new QWidget(this);
    pnlStatus->setObjectName(s("pnlStatus"));
    Cb_Status = new QComboBox(pnlStatus);
    Cb_Status->setObjectName(s("Cb_Status"));
    Cb_Status->setMinimumWidth(180);
    auto* st = new QHBoxLayout(pnlStatus);
    st->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(s("Alterar para o Status ->"), pnlStatus);
    rotulo->setBuddy(Cb_Status);
    st->addWidget(rotulo);
    st->addWidget(Cb_Status);
    st->addStretch(1);

    btnAplicar = ui_common::botaoAcaoFiltro(this, s("Aplicar"), "btnAplicar");
    btnSelecionar = ui_common::botaoAcaoFiltro(this, s("Selecionar"), "btnSelecionar");
    btnSelecionar->hide();
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(pnlStatus, 1);
    rodape->addWidget(btnAplicar);
    rodape->addWidget(btnSelecionar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(marcas);
    v->addWidget(Lst_Debites, 1);
    v->addLayout(rodape);

    ui::conecta(btnMarcarTodos, &QToolButton::clicked, this, [this] { marca(1); });
    ui::conecta(btnDesmarcarTodos, &QToolButton::clicked, this, [this] { marca(0); });
    ui::conecta(btnInverter, &QToolButton::clicked, this, [this] { marca(2); });
    ui::conecta(Cb_Status, &QComboBox::activated, this, [this] { statusEscolhido(); });
    ui::conecta(btnAplicar, &QPushButton::clicked, this, [this] { aplicarClick(); });
    ui::conecta(btnSelecionar, &QPushButton::clicked, this, [this] { selecionarClick(); });
}

void TFrm_Faturamento_Debite_Selecionar::preparaAlteracaoStatus(const QList<LinhaSelecaoDebite>& linhas)
{
    preenche(linhas);
    m_status = StatusAlteraveisDebite(core::datamGer().statusDebite());
    Cb_Status->clear();
    for (const core::StatusDebite& st : m_status) Cb_Status->addItem(st.descricao);
    Cb_Status->setCurrentIndex(-1);
    pnlStatus->show();
    btnAplicar->show();
    btnSelecionar->hide();
}

void TFrm_Faturamento_Debite_Selecionar::preparaSelecao(const QList<LinhaSelecaoDebite>& linhas, TForm_FaturaDeb* fatura)
{
    preenche(linhas);
    m_fatura = fatura;
    pnlStatus->hide();
    btnAplicar->hide();
    btnSelecionar->show();
}

void TFrm_Faturamento_Debite_Selecionar::preenche(const QList<LinhaSelecaoDebite>& linhas)
{
    Lst_Debites->clear();
    for (const LinhaSelecaoDebite& l : linhas) {
        auto* item = new QTreeWidgetItem(Lst_Debites, {l.numero, l.cliente, l.data, l.valor, l.status, QString::number(l.statusCodigo)});
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        item->setCheckState(ColNumero, Qt::Unchecked);
        item->setTextAlignment(ColValor, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TFrm_Faturamento_Debite_Selecionar::marca(int modo)
{
    for (int i = 0; i < Lst_Debites->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Lst_Debites->topLevelItem(i);
        const bool marcado = modo == 2 ? item->checkState(ColNumero) != Qt::Checked : modo == 1;
        item->setCheckState(ColNumero, marcado ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> TFrm_Faturamento_Debite_Selecionar::marcados() const
{
    QList<int> l;
    for (int i = 0; i < Lst_Debites->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Lst_Debites->topLevelItem(i);
        if (item->checkState(ColNumero) == Qt::Checked) l << item->text(ColNumero).toInt();
    }
    return l;
}

void TFrm_Faturamento_Debite_Selecionar::statusEscolhido()
{
    const int i = Cb_Status->currentIndex();
    if (i < 0 || i >= m_status.size()) return;
    const QString codigo = m_status.at(i).codigo;
    for (int k = 0; k < Lst_Debites->topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = Lst_Debites->topLevelItem(k);
        if (DesmarcaAoEscolherStatus(codigo, item->text(ColStatusCod).toInt())) item->setCheckState(ColNumero, Qt::Unchecked);
    }
}

void TFrm_Faturamento_Debite_Selecionar::aplicarClick()
{
    const int i = Cb_Status->currentIndex();
    if (i < 0 || i >= m_status.size()) {
        ui::warning(s("Status não selecionado !"));
        Cb_Status->setFocus();
        return;
    }
    const core::StatusDebite escolhido = m_status.at(i);
    if (!ui::confirm(PerguntaAlteracaoStatusDebites(escolhido.descricao), s("** ATENÇÃO **"), ui::PromptKind::Warning)) return;
    QList<DebiteAlteracaoStatus> debites;
    for (int k = 0; k < Lst_Debites->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* item = Lst_Debites->topLevelItem(k);
        if (item->checkState(ColNumero) == Qt::Checked) debites << DebiteAlteracaoStatus{item->text(ColNumero).toInt(), item->text(ColStatus)};
    }
    if (debites.isEmpty()) {
        ui::warning(s("Nenhum debite selecionado !"));
        return;
    }
    db::Database base = core::database();
    GravaAlteracaoStatusDebites(base, debites, CodigoStatusAlteracao(escolhido.codigo), escolhido.descricao, core::session().userCode);
    ui::information(s("Status atualizado com sucesso !"));
    accept();
}

void TFrm_Faturamento_Debite_Selecionar::selecionarClick()
{
    const QList<int> numeros = marcados();
    if (m_fatura && !numeros.isEmpty()) {
        m_fatura->RestringeDebitesSelecionados(numeros);
        m_fatura->BitBtn1->click();
    }
    accept();
}

} // namespace lavrix::expenses
