/*
 * Lets the user tick places (UF and city) for one condition and stores the ticked set. Abre comes
 * first: it fixes the condition and loads its stored keys into m_selecao, the working copy that
 * outlives each refill of the grid. Searches only change which places are listed, while ticks go
 * straight into m_selecao. The database is written on OK alone.
 */
#include "contracts/screens/tfrmcontrato_fp_ufcomarca.h"

#include "contracts/data/ufcomarcacontrato.h"
#include "contracts/screens/controles.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

TfrmContrato_FP_UFComarca::TfrmContrato_FP_UFComarca(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("TfrmContrato_FP_UFComarca"));
    setWindowTitle(s("Seleção de UF e Comarca"));
    edtUF = nomeado(new QLineEdit, "edtUF");
    edtUF->setMaxLength(2);
    edtCidade = nomeado(new QLineEdit, "edtCidade");
    auto* procurar = nomeado(new QPushButton(s("Procurar")), "btnProcurar");
    rbTodos = nomeado(new QRadioButton(s("Todos")), "rbTodos");
    rbSomenteSelecionados = nomeado(new QRadioButton(s("Somente selecionados")), "rbSomenteSelecionados");
    // Set before the signals are connected, so building the window runs no search; the first one
    // comes from Abre.
    rbTodos->setChecked(true);
    auto* exibir = new QGroupBox(s("Exibir "));
    auto* le = new QHBoxLayout(exibir);
    le->addWidget(rbTodos);
    le->addWidget(rbSomenteSelecionados);
    gridLocais = tabelaLinhas("gridLocais", {s("Selecionar"), s("UF"), s("Cidade")});
    auto* marcar = nomeado(new QPushButton(s("Marcar Todos")), "btnMarcarTodos");
    auto* desmarcar = nomeado(new QPushButton(s("Desmarcar Todos")), "btnDesmarcarTodos");
    auto* inverter = nomeado(new QPushButton(s("Inverter seleção")), "btnInverter");
    auto* ok = nomeado(new QPushButton(s("&OK")), "btnOK");
    auto* cancelar = nomeado(new QPushButton(s("&Cancelar")), "btnCancelar");

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(s("UF")));
    filtro->addWidget(edtUF);
    filtro->addWidget(new QLabel(s("Cidade que contenha")));
    filtro->addWidget(edtCidade, 1);
    filtro->addWidget(procurar);
    auto* marcas = new QHBoxLayout;
    for (QPushButton* b : {marcar, desmarcar, inverter}) marcas->addWidget(b);
    marcas->addStretch();
    marcas->addWidget(ok);
    marcas->addWidget(cancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(filtro);
    l->addWidget(exibir);
    l->addWidget(gridLocais, 1);
    l->addLayout(marcas);
    resize(520, 480);

    ui::conecta(procurar, &QPushButton::clicked, this, [this] { ProcurarClick(); });
    // A switch between the two radio buttons toggles both, one off and one on. Reacting only to
    // the one turned on gives a single search per switch.
    ui::conecta(rbTodos, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ProcurarClick();
    });
    ui::conecta(rbSomenteSelecionados, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ProcurarClick();
    });
    ui::conecta(marcar, &QPushButton::clicked, this, [this] { MarcarTodosClick(); });
    ui::conecta(desmarcar, &QPushButton::clicked, this, [this] { DesmarcarTodosClick(); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { InverterClick(); });
    ui::conecta(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });
    // itemChanged also fires for changes made by code, and marcaListados relies on that to get its
    // ticks into m_selecao.
    connect(gridLocais, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { linhaMarcada(i); });
}

// The selection must be loaded before the search, which takes the ticks and the "Somente
// selecionados" filter from it.
void TfrmContrato_FP_UFComarca::Abre(int condicao)
{
    m_condicao = condicao;
    m_selecao = dados::selecaoUfComarca(core::database(), condicao);
    ProcurarClick();
}

void TfrmContrato_FP_UFComarca::ProcurarClick()
{
    QList<LocalUfComarca> locais = dados::locaisUfComarca(core::database(), edtUF->text(), edtCidade->text());
    // Compares with the working copy, so ticks not yet saved count too. A row unticked under this
    // filter stays listed until the next search.
    if (rbSomenteSelecionados->isChecked())
        locais.removeIf([this](const LocalUfComarca& x) { return !m_selecao.contains(x.chave()); });
    // While this is set, linhaMarcada ignores grid changes, so filling the rows can't alter
    // m_selecao.
    m_preenchendo = true;
    m_chaves.clear();
    gridLocais->setRowCount(int(locais.size()));
    for (int r = 0; r < locais.size(); ++r) {
        const LocalUfComarca& x = locais[r];
        // Entry r of m_chaves belongs to grid row r, and linhaMarcada finds the key by row number
        // alone. Reordering the rows without this list would tick the wrong places.
        m_chaves << x.chave();
        auto* marca = new QTableWidgetItem(QString::number(x.id));
        // ItemIsEditable is left out: the tick can be changed, the id text can't.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marca->setCheckState(m_selecao.contains(x.chave()) ? Qt::Checked : Qt::Unchecked);
        gridLocais->setItem(r, 0, marca);
        gridLocais->setItem(r, 1, new QTableWidgetItem(x.uf));
        gridLocais->setItem(r, 2, new QTableWidgetItem(x.cidade));
    }
    m_preenchendo = false;
}

void TfrmContrato_FP_UFComarca::linhaMarcada(QTableWidgetItem* item)
{
    if (m_preenchendo || !item || item->column() != 0 || item->row() >= m_chaves.size()) return;
    const QString& chave = m_chaves[item->row()];
    if (item->checkState() == Qt::Checked)
        m_selecao.insert(chave);
    else
        m_selecao.remove(chave);
}

// modo 1 ticks, 0 unticks and a negative value inverts. Only listed rows are touched: with three
// rows listed and one ticked, inverting leaves the other two ticked, and keys outside the list
// keep their state in m_selecao.
void TfrmContrato_FP_UFComarca::marcaListados(int modo)
{
    for (int r = 0; r < gridLocais->rowCount(); ++r) {
        QTableWidgetItem* i = gridLocais->item(r, 0);
        const bool marcado = modo < 0 ? i->checkState() != Qt::Checked : modo == 1;
        i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmContrato_FP_UFComarca::MarcarTodosClick() { marcaListados(1); }
void TfrmContrato_FP_UFComarca::DesmarcarTodosClick() { marcaListados(0); }
void TfrmContrato_FP_UFComarca::InverterClick() { marcaListados(-1); }

// Hands over the whole selection, including ticked places the current search doesn't list.
void TfrmContrato_FP_UFComarca::OkClick()
{
    dados::gravaSelecaoUfComarca(core::database(), m_condicao, m_selecao);
    close();
}

// There is nothing to undo in the database, since ticks live only in m_selecao and the next Abre
// loads it afresh. Declining the question keeps the window open with its ticks.
void TfrmContrato_FP_UFComarca::CancelarClick()
{
    if (ui::confirm(s("Suas alterações serão canceladas. Confirma?"))) close();
}

} // namespace lavrix::contracts
