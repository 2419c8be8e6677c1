#include "expenses/screens/tform_revisadb.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "expenses/rules/revisaodebites.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

const char* const kSomasRevisao[] = {"ValorT", "Quantidade", "ValorUnitario_Adv", "Valor_Adv"};

QPushButton* botaoRevisaDb(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm_revisaDb::TForm_revisaDb(db::RecordSet* listagem, QWidget* parent) : QDialog(parent), m_lista(listagem)
{
    setObjectName(s("Form_revisaDb"));
    setWindowTitle(s("Listagem de Debites para Revisão"));
    setWindowState(Qt::WindowMaximized);
    auto* v = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnRevisar = botaoRevisaDb(this, "btnRevisar", s("&Revisar selecionados"), s("Revisar debites selecionados"));
    btnSelecionaTodos = new QToolButton(this);
    btnSelecionaTodos->setObjectName(s("btnSelecionaTodos"));
    btnSelecionaTodos->setText(s("Todos"));
    btnSelecionaTodos->setToolTip(s("Selecionar todos"));
    btnGravar = botaoRevisaDb(this, "btnGravar", s("&Gravar"), s("Grava Alterações"));
    btnCancela = botaoRevisaDb(this, "btnCancela", s("&Cancela"), s("Cancela Alterações"));
    btnSair = botaoRevisaDb(this, "btnSair", s("&Sair"), {});
    botoes->addWidget(btnRevisar);
    botoes->addWidget(btnSelecionaTodos);
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancela);
    botoes->addWidget(btnSair);
    v->addLayout(botoes);

    grdRevisao = new ui_common::Grid(this);
    grdRevisao->setObjectName(s("grdRevisao"));
    ui_common::bindGrid(grdRevisao, m_lista,
                        {{s("Numero"), s("Número"), 70},
                         {s("Revisado_DB"), s("Revisado"), 60},
                         {s("Data"), s("Data"), 80},
                         {s("NomeCliente"), s("Cliente"), 200},
                         {s("NomeAdvogado"), s("Advogado"), 160},
                         {s("Quantidade"), s("Quanti."), 60},
                         {s("ValorUnitario_Adv"), s("Valor Unitário"), 90},
                         {s("Valor_Adv"), s("Valor Total"), 90},
                         {s("NomeSetor"), s("Setor"), 120},
                         {s("DescricaoTipo"), s("Tipo de Debite"), 140},
                         {s("Obs"), s("Observação"), 220}});
    v->addWidget(grdRevisao, 1);

    ui::conecta(btnRevisar, &QPushButton::clicked, this, [this] { revisarClick(); });
    ui::conecta(btnSelecionaTodos, &QToolButton::clicked, this, [this] { selecionaTodosClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { sairClick(); });
    connect(m_lista, &db::RecordSet::stateChanged, this, [this] { estadoMudou(); });
    ui::conecta(grdRevisao->view(), &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { marcaLinha(i); });
    ui_common::AplicaRegrasTela(this);
    estadoMudou();
}

TForm_revisaDb::~TForm_revisaDb() = default;

void TForm_revisaDb::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::ConfiguraGrid(grdRevisao);
    grdRevisao->setFooterVisible(true);
    grdRevisao->setMultiSelect(true);
    ui_common::RestauraLayoutGrid(this, grdRevisao);
    m_colunaRevisado = grdRevisao->columnByField(s("Revisado_DB"));
    for (int c = 0; c < grdRevisao->columnCount(); ++c) {
        const QString campo = grdRevisao->column(c).field;
        grdRevisao->updateColumn(c, [&campo, c, this](ui_common::GridColumn& col) {
            if (c == m_colunaRevisado) {
                col.type = ui_common::ValueType::Boolean;
                col.typeSet = true;
            }
            if (campo == s("Numero")) col.alignment = s("D");
            for (const char* soma : kSomasRevisao)
                if (campo.compare(QLatin1String(soma), Qt::CaseInsensitive) == 0) {
                    col.footerSum = true;
                    col.groupSum = true;
                    col.mask = s("##,#####0.00");
                }
        });
    }
    grdRevisao->refreshFooter();
}

void TForm_revisaDb::estadoMudou()
{
    const bool editando = m_lista->isEditing();
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
}

void TForm_revisaDb::marcaLinha(const QModelIndex& indice)
{
    // Only the revision box is editable: a click on it ticks or unticks the row.
    if (indice.column() != m_colunaRevisado || m_colunaRevisado < 0) return;
    const QModelIndex fonte = grdRevisao->gridModel()->sourceIndex(indice);
    if (!fonte.isValid()) return;
    m_lista->setRow(fonte.row());
    if (!m_lista->isEditing()) m_lista->edit();
    m_lista->setValue(s("Revisado_DB"), m_lista->value(s("Revisado_DB")).toInt() == 1 ? 0 : 1);
}

void TForm_revisaDb::revisarClick()
{
    QList<int> numeros;
    for (int l : ui_common::linhasSelecionadas(grdRevisao)) numeros << m_lista->valueAt(l, s("Numero")).toInt();
    db::Database banco = m_lista->database();
    const ResultadoRevisaoDebites r =
        RevisaDebitesSelecionados(banco, numeros, core::session().userCode, QDateTime::currentDateTime());
    if (r == ResultadoRevisaoDebites::Revisados || r == ResultadoRevisaoDebites::NenhumRevisado) m_lista->refresh();
}

void TForm_revisaDb::selecionaTodosClick()
{
    if (ui::confirm(s("Deseja selecionar todos os registros ?"), s("Selecionar"))) grdRevisao->view()->selectAll();
}

void TForm_revisaDb::gravarClick()
{
    if (m_lista->isEditing()) core::GravaDataSet(*m_lista);
}

void TForm_revisaDb::cancelaClick()
{
    if (m_lista->isEditing()) m_lista->cancel();
}

void TForm_revisaDb::sairClick()
{
    gravarClick();
    accept();
}

} // namespace lavrix::expenses
