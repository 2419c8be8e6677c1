#include "integrations/screens/paineldeparasync.h"

#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString txtSyncDePara(const char* t) { return QString::fromUtf8(t); }

QPushButton* botaoDePara(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(txtSyncDePara(texto), dono);
    b->setObjectName(txtSyncDePara(nome));
    return b;
}

} // namespace

QStringList PainelDeParaSync::tabelas()
{
    return {txtSyncDePara("Rirod_Capitais"),  txtSyncDePara("Rirod_CodMov"),    txtSyncDePara("Rirod_Contratos"),          txtSyncDePara("Rirod_Decisoes"),
            txtSyncDePara("Rirod_Esfera"),    txtSyncDePara("Rirod_FaseP"),     txtSyncDePara("Rirod_Instancia"),          txtSyncDePara("Rirod_labels ( formato )"),
            txtSyncDePara("Rirod_Objetos"),   txtSyncDePara("Rirod_P_Sucesso"), txtSyncDePara("Rirod_Rito"),               txtSyncDePara("Rirod_Setor"),
            txtSyncDePara("Rirod_TipoDema"),  txtSyncDePara("Rirod_TipoP"),     txtSyncDePara("Rirod_Tribunais"),          txtSyncDePara("Rirod_Unidade"),
            txtSyncDePara("Rirod_Varas")};
}

QString PainelDeParaSync::tabelaDoItem(const QString& item)
{
    return item == QLatin1String("Rirod_labels ( formato )") ? txtSyncDePara("Rirod_labels") : item;
}

PainelDeParaSync::PainelDeParaSync(QWidget* parent) : QWidget(parent)
{
    setObjectName(txtSyncDePara("TbDePara"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    DBLookupComboBox = new QComboBox(this);
    DBLookupComboBox->setObjectName(txtSyncDePara("DBLookupComboBox"));
    g->addWidget(new QLabel(txtSyncDePara("Servidor"), this), 0, 0);
    g->addWidget(DBLookupComboBox, 1, 0);
    DBEdit2 = new QLineEdit(this);
    DBEdit2->setObjectName(txtSyncDePara("DBEdit2"));
    DBEdit2->setMaxLength(100);
    Cb_Tabelas = new QComboBox(this);
    Cb_Tabelas->setObjectName(txtSyncDePara("Cb_Tabelas"));
    Cb_Tabelas->addItems(tabelas());
    Cb_Tabelas->setCurrentIndex(-1);
    auto* tabela = new QHBoxLayout;
    tabela->addWidget(DBEdit2, 1);
    tabela->addWidget(Cb_Tabelas);
    g->addWidget(new QLabel(txtSyncDePara("Tabela"), this), 0, 1);
    g->addLayout(tabela, 1, 1);
    DBEdit3 = new QLineEdit(this);
    DBEdit3->setObjectName(txtSyncDePara("DBEdit3"));
    DBEdit3->setMaxLength(80);
    g->addWidget(new QLabel(txtSyncDePara("Reg.De"), this), 0, 2);
    g->addWidget(DBEdit3, 1, 2);
    DBEdit4 = new QLineEdit(this);
    DBEdit4->setObjectName(txtSyncDePara("DBEdit4"));
    DBEdit4->setMaxLength(80);
    g->addWidget(new QLabel(txtSyncDePara("Reg.Para"), this), 0, 3);
    g->addWidget(DBEdit4, 1, 3);
    v->addLayout(g);

    DBGrid2 = new ui_common::Grid(this);
    DBGrid2->setObjectName(txtSyncDePara("DBGrid2"));
    m_modelo = new QStandardItemModel(this);
    ui_common::montaGridModelo(DBGrid2, m_modelo,
                               {{txtSyncDePara("servidor"), txtSyncDePara("servidor"), 200},
                                {txtSyncDePara("tabela_ident"), txtSyncDePara("tabela_ident"), 160},
                                {txtSyncDePara("reg_de"), txtSyncDePara("reg_de"), 120},
                                {txtSyncDePara("reg_para"), txtSyncDePara("reg_para"), 120}},
                               {});
    DBGrid2->setMultiSelect(false);
    v->addWidget(DBGrid2, 1);

    auto* botoes = new QHBoxLayout;
    BtnNovo = botaoDePara(this, "BtnNovoDePara", "&Novo");
    BtnEditar = botaoDePara(this, "BtnEditarDePara", "&Editar");
    BtnExcluir = botaoDePara(this, "BtnExcluirDePara", "&Excluir");
    BtnCancelar = botaoDePara(this, "BtnCancelarDePara", "&Cancelar");
    BtnSalvar = botaoDePara(this, "BtnSalvarDePara", "&Salvar");
    for (QPushButton* b : {BtnNovo, BtnEditar, BtnExcluir, BtnCancelar, BtnSalvar}) botoes->addWidget(b);
    botoes->addStretch(1);
    v->addLayout(botoes);

    ui::conecta(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    ui::conecta(BtnEditar, &QPushButton::clicked, this, [this] { BtnEditarClick(); });
    ui::conecta(BtnExcluir, &QPushButton::clicked, this, [this] { BtnExcluirClick(); });
    ui::conecta(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    ui::conecta(BtnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    ui::conecta(Cb_Tabelas, &QComboBox::activated, this, [this](int i) { Cb_TabelasSelect(i); });
    ui::conecta(DBGrid2->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { if (!m_editando) mostraAtual(); });
    defineEdicao(false);
}

void PainelDeParaSync::abreDestinos()
{
    const QString atual = DBLookupComboBox->currentText();
    DBLookupComboBox->clear();
    DBLookupComboBox->addItems(LeDestinosSync(core::database()));
    DBLookupComboBox->setCurrentIndex(DBLookupComboBox->findText(atual));
}

void PainelDeParaSync::abreLista()
{
    m_linhas = LeDeParaSync(core::database());
    m_modelo->removeRows(0, m_modelo->rowCount());
    int atual = 0;
    for (const DeParaSync& d : m_linhas) {
        auto* servidor = new QStandardItem(d.servidor);
        QList<QStandardItem*> itens{servidor, new QStandardItem(d.tabela), new QStandardItem(d.regDe),
                                    new QStandardItem(d.regPara)};
        for (QStandardItem* i : itens) i->setEditable(false);
        if (d.id == m_id) atual = m_modelo->rowCount();
        m_modelo->appendRow(itens);
    }
    if (m_modelo->rowCount() > 0) DBGrid2->setCurrent(DBGrid2->view()->model()->index(atual, 0));
    mostraAtual();
}

int PainelDeParaSync::linhaAtual() const
{
    const QModelIndex fonte = DBGrid2->gridModel()->sourceIndex(DBGrid2->currentIndex());
    if (!fonte.isValid() || fonte.row() >= int(m_linhas.size())) return -1;
    return fonte.row();
}

void PainelDeParaSync::mostraAtual()
{
    const int l = linhaAtual();
    const DeParaSync d = l >= 0 ? m_linhas[size_t(l)] : DeParaSync{};
    m_id = d.id;
    DBLookupComboBox->setCurrentIndex(DBLookupComboBox->findText(d.servidor));
    DBEdit2->setText(d.tabela);
    DBEdit3->setText(d.regDe);
    DBEdit4->setText(d.regPara);
}

void PainelDeParaSync::defineEdicao(bool editando)
{
    m_editando = editando;
    BtnNovo->setEnabled(!editando);
    BtnEditar->setEnabled(!editando);
    BtnExcluir->setEnabled(!editando);
    BtnCancelar->setEnabled(editando);
    BtnSalvar->setEnabled(editando);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox, DBEdit3, DBEdit4}) w->setEnabled(editando);
    DBEdit2->setReadOnly(!editando);
    DBGrid2->setEnabled(!editando);
}

void PainelDeParaSync::BtnNovoClick()
{
    m_id = 0;
    DBLookupComboBox->setCurrentIndex(-1);
    DBEdit2->clear();
    DBEdit3->clear();
    DBEdit4->clear();
    defineEdicao(true);
    DBLookupComboBox->setFocus();
}

void PainelDeParaSync::BtnEditarClick()
{
    if (linhaAtual() < 0) return;
    mostraAtual();
    defineEdicao(true);
    DBLookupComboBox->setFocus();
}

void PainelDeParaSync::BtnExcluirClick()
{
    if (linhaAtual() < 0) return;
    if (!ui::confirm(txtSyncDePara("Deseja excluir o registro ?"), txtSyncDePara("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    ApagaDeParaSync(core::database(), m_linhas[size_t(linhaAtual())].id);
    m_id = 0;
    abreLista();
}

void PainelDeParaSync::BtnCancelarClick()
{
    defineEdicao(false);
    mostraAtual();
}

void PainelDeParaSync::BtnSalvarClick()
{
    const auto vazio = [](const QString& t) { return t.trimmed().isEmpty(); };
    const char* falha = nullptr;
    if (vazio(DBLookupComboBox->currentText())) falha = "Favor selecionar o servidor !";
    else if (vazio(DBEdit2->text())) falha = "Favor preencher a tabela !";
    else if (vazio(DBEdit3->text())) falha = "Favor preencher o reg.De !";
    else if (vazio(DBEdit4->text())) falha = "Favor preencher o reg.Para !";
    if (falha) {
        ui::warning(txtSyncDePara(falha));
        return;
    }
    DeParaSync d{m_id, DBLookupComboBox->currentText(), DBEdit2->text(), DBEdit3->text(), DBEdit4->text()};
    try {
        m_id = GravaDeParaSync(core::database(), d);
    } catch (const db::DbError& e) {
        ui::error(txtSyncDePara("Erro ao gravar registro !") + QLatin1Char('\n') + e.text());
        return;
    }
    defineEdicao(false);
    abreLista();
}

void PainelDeParaSync::Cb_TabelasSelect(int indice)
{
    if (indice < 0) return;
    if (!m_editando) {
        if (linhaAtual() < 0) BtnNovoClick();
        else BtnEditarClick();
    }
    DBEdit2->setText(tabelaDoItem(Cb_Tabelas->itemText(indice)));
    Cb_Tabelas->setCurrentIndex(-1);
}

} // namespace lavrix::integrations
