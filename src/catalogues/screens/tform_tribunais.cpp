#include "catalogues/screens/tform_tribunais.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "catalogues/screens/abavinculo.h"
#include "catalogues/data/td_process.h"
#include "catalogues/screens/tfrm_vinculo_movimentacao_decisao.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/files/orgaospluvoxml.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/report/datasource.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/reports/listagemcadastro.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaevara.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

const QString kCodigo = QStringLiteral("Codigo");

QToolButton* botaoLimpaTribunais(QWidget* parent, const char* nome)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("X"));
    b->setToolTip(s("Limpar"));
    return b;
}

// A label and its control on one line of a form, both kept for hiding and
// disabling together.
QList<QWidget*> linha(QFormLayout* form, const QString& texto, QWidget* campo, QWidget* extra = nullptr)
{
    auto* rotulo = new QLabel(texto);
    QWidget* conteudo = campo;
    if (extra) {
        conteudo = new QWidget;
        auto* h = new QHBoxLayout(conteudo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo, 1);
        h->addWidget(extra);
    }
    form->addRow(rotulo, conteudo);
    QList<QWidget*> r{rotulo, conteudo, campo};
    if (extra) r << extra;
    return r;
}

} // namespace

TForm_Tribunais::TForm_Tribunais(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Form_Tribunais"));
    resize(980, 700);
    m_modulo = TD_Process::instancia();
    if (!m_modulo) m_modulo = new TD_Process(this);

    db::Database base = core::database();
    QrytipoVara = new db::RecordSet(base, s("Select * from Rirod_Tipovara order by codigo"), this);
    QrytipoVara->setObjectName(s("QrytipoVara"));
    QrytipoVara->setReadOnly(true);
    TTipoVara = new db::RecordSet(base,
                                  s("SELECT V.Id, V.Cod_Tribunal, V.Cod_TipoVara, T.Codigo, T.Descricao "
                                    "FROM Rirod_Tribunais_TipoVara V LEFT OUTER JOIN Rirod_TipoVara T ON T.Codigo = V.Cod_TipoVara "
                                    "WHERE V.Cod_Tribunal = :Cod_Tribunal ORDER BY V.Cod_TipoVara"),
                                  this);
    TTipoVara->setObjectName(s("TTipoVara"));
    TUF = new db::RecordSet(base, s("SELECT * FROM Rirod_Tribunais_UF WHERE Cod_Tribunal = :Cod_Tribunal ORDER BY UF"), this);
    TUF->setObjectName(s("TUF"));
    TSetor = new db::RecordSet(base,
                               s("SELECT V.*, S.Codigo, S.Descricao FROM Rirod_Tribunais_Setor V "
                                 "LEFT OUTER JOIN Rirod_Setor S ON S.Codigo = V.Cod_Setor "
                                 "WHERE V.Cod_Tribunal = :Cod_Tribunal ORDER BY V.Cod_Setor"),
                               this);
    TSetor->setObjectName(s("TSetor"));
    for (db::RecordSet* rs : {TTipoVara, TUF, TSetor}) rs->setReadOnly(true);

    auto* principal = new QVBoxLayout(this);
    Pg_Principal = new QTabWidget(this);
    Pg_Principal->setObjectName(s("Pg_Principal"));
    Pg_Principal->addTab(montaPesquisa(), s("Pesquisa"));
    Pg_Principal->addTab(montaRegistro(), s("Tribunais"));
    Pg_Principal->addTab(montaAbaVinculo("Tbs_Vinculo_TipoVara", "Btn_Vinculo_Tribunal_TipoVara",
                                         s("Vincular Tribunal com Tipo da Vara"), "Btn_apagra_Vinculo_Tribunal_TipoVara",
                                         "CxGrid_Vinculo_TipoVara", TTipoVara, TabelaVinculo::TribunalTipoVara,
                                         s("Tribunal_TipoVara")),
                         s("Tipo Vara"));
    Pg_Principal->addTab(montaAbaVinculo("Tbs_UF", "Btn_Vinculo_Tribunal_UF", s("Vincular Tribunal com UF"),
                                         "Btn_Apaga_Vinculo_Tribunal_UF", "Cx_Vinculo_UF", TUF, TabelaVinculo::TribunalUF,
                                         s("Tribunal_UF")),
                         s("UF"));
    Pg_Principal->addTab(montaAbaVinculo("Tbs_Setor", "Btn_Vinculo_Setor_Custo", s("Vincular Tribunal com Setor de Custo"),
                                         "Btn_Apagar_Vinculo_Tribunal_Setor", "Cx_Setor_Custo", TSetor,
                                         TabelaVinculo::TribunalSetor, s("Tribunal_SetorCusto")),
                         s("Setor de Custo"));

    cxDBTreeListTribunal = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
    cxDBTreeListTribunal->setObjectName(s("cxDBTreeListTribunal"));
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->addWidget(Pg_Principal);
    divisor->addWidget(cxDBTreeListTribunal);
    divisor->setStretchFactor(1, 1);
    principal->addWidget(divisor, 1);

    auto* barra = new QHBoxLayout;
    QPushButton* btnRelatorio = ui_common::botao(this, "btnRelatorio", s("Imprimir"));
    btnRelatorio->setToolTip(s("Imprime relatório"));
    BtOk = ui_common::botao(this, "BtOk", s("&OK"));
    BtOk->setToolTip(s("Grava e Sai"));
    BTcancel = ui_common::botao(this, "BTcancel", s("&Cancela"));
    BTcancel->setToolTip(s("Cancela Alterações"));
    BTgrava = ui_common::botao(this, "BTgrava", s("&Gravar"));
    BTgrava->setToolTip(s("Grava Alterações"));
    QPushButton* BtInsere = ui_common::botao(this, "BtInsere", s("&Inserir"));
    BtInsere->setToolTip(s("Novo registro"));
    Btapaga = ui_common::botao(this, "Btapaga", s("&Apagar"));
    Btapaga->setToolTip(s("Apaga Registro"));
    chkFrenteVerso = new QCheckBox(s("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    QPushButton* Btn_Trocar_Codigo = ui_common::botao(this, "Btn_Trocar_Codigo", s("Trocar Código"));
    barra->addWidget(btnRelatorio);
    barra->addWidget(chkFrenteVerso);
    barra->addWidget(Btn_Trocar_Codigo);
    barra->addStretch();
    for (QPushButton* b : {BtInsere, BTgrava, BTcancel, Btapaga, BtOk}) barra->addWidget(b);
    for (QPushButton* b : {btnRelatorio, BtOk, BTcancel, BTgrava, BtInsere, Btapaga, Btn_Trocar_Codigo}) b->setAutoDefault(false);
    principal->addLayout(barra);

    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] {
        std::unique_ptr<report::BandedReport> r = relatorio();
        if (r) ui_common::ExibeRelatorio(*r, s("Relatório de Tribunais"));
    });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] { BTcancelClick(); });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { BTgravaClick(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { BtapagaClick(); });
    ui::conecta(Btn_Trocar_Codigo, &QPushButton::clicked, this, [this] { Btn_Trocar_CodigoClick(); });
    // After the field links, so the code field's read-only state is the last word.
    ui::conecta(&tribunais(), &db::RecordSet::stateChanged, this, [this](db::DataSetState e) {
        if (tribunais().isActive()) ajustaEstado(e);
    });
    ui::conecta(m_modulo.data(), &TD_Process::tribunalAtualMudou, this, [this](const QString& c) { recarregaVinculos(c); });

    // Profile branches.
    setWindowTitle(TD_Process::tituloTelaTribunais());
    if (AjusteCatalogosDe(core::datamGer().instalacao()).tribunaisCentrais)
        for (QWidget* w : m_marvik) w->setEnabled(false);
    m_vinculoTribunais = core::datamGer().LeParametroLogico(s("VinculoTribunais"));
    ui_common::AplicaRegrasTela(this);
}

TForm_Tribunais::~TForm_Tribunais()
{
    QrytipoVara->close();
    if (!m_modulo) return;
    db::RecordSet& t = tribunais();
    if (t.isEditing()) t.cancel();
    t.close();
}

db::RecordSet& TForm_Tribunais::tribunais() const { return m_modulo->TTribunais(); }

QWidget* TForm_Tribunais::montaPesquisa()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Pesquisa"));
    auto* form = new QFormLayout(aba);
    Edit1 = new QLineEdit(aba);
    Edit1->setObjectName(s("Edit1"));
    Edit2 = new QLineEdit(aba);
    Edit2->setObjectName(s("Edit2"));
    cbxOrdena = new QComboBox(aba);
    cbxOrdena->setObjectName(s("cbxOrdena"));
    cbxOrdena->addItems({s("Código"), s("Descrição"), s("UF"), s("Comarca"), s("Instância")});
    auto* procura = ui_common::botao(aba, "SpeedButton3", s("&Procura"));
    procura->setAutoDefault(false);
    form->addRow(s("Código"), Edit1);
    form->addRow(s("Descrição"), Edit2);
    form->addRow(s("Ordenar por..."), cbxOrdena);
    form->addRow(QString(), procura);
    ui::conecta(procura, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    return aba;
}

QWidget* TForm_Tribunais::montaRegistro()
{
    db::RecordSet* t = &tribunais();
    auto* aba = new QWidget;
    aba->setObjectName(s("Tbs_Tribunais"));
    auto* v = new QVBoxLayout(aba);

    Panel2 = new QWidget(aba);
    Panel2->setObjectName(s("Panel2"));
    auto* f1 = new QFormLayout(Panel2);
    auto* cbInstancia = new QComboBox(Panel2);
    cbInstancia->setObjectName(s("cbInstancia"));
    db::bindLookupCombo(cbInstancia, t, s("Instancia"), &m_modulo->TInstancia(), kCodigo, s("Descicao"));
    QToolButton* limpaInstancia = botaoLimpaTribunais(Panel2, "btnLimpaInstancia");
    m_marvik << linha(f1, s("Instância"), cbInstancia, limpaInstancia);
    edtCodigo = new QLineEdit(Panel2);
    edtCodigo->setObjectName(s("edtCodigo"));
    edtCodigo->setMaxLength(30);
    db::bindEdit(edtCodigo, t, kCodigo);
    linha(f1, s("Código"), edtCodigo);
    auto* edtDescricao = new QLineEdit(Panel2);
    edtDescricao->setObjectName(s("edtDescricao"));
    edtDescricao->setMaxLength(150);
    db::bindEdit(edtDescricao, t, s("Descricao"));
    linha(f1, s("Descrição"), edtDescricao);
    v->addWidget(Panel2);

    pnlDados = new QWidget(aba);
    pnlDados->setObjectName(s("pnlDados"));
    auto* f2 = new QFormLayout(pnlDados);
    auto* cbComarca = new QComboBox(pnlDados);
    cbComarca->setObjectName(s("cbComarca"));
    db::bindLookupCombo(cbComarca, t, s("Comarca"), &m_modulo->Tcapitais(), s("Cidade"), s("Cidade"));
    QToolButton* limpaComarca = botaoLimpaTribunais(pnlDados, "btnLimpaComarca");
    m_marvik << linha(f2, s("Comarca"), cbComarca, limpaComarca);
    auto* endereco = new QPlainTextEdit(pnlDados);
    endereco->setObjectName(s("edtEnderecoInternet"));
    endereco->setFixedHeight(48);
    db::bindMemo(endereco, t, s("endereco_internet"));
    linha(f2, s("Endereço HTML (Use <processo> como parâmetro)"), endereco);
    auto* edtUF = new QLineEdit(pnlDados);
    edtUF->setObjectName(s("edtUF"));
    edtUF->setMaxLength(3);
    db::bindEdit(edtUF, t, s("UF"));
    const QList<QWidget*> uf = linha(f2, s("UF"), edtUF);
    m_marvik << uf;
    auto* cbSetor = new QComboBox(pnlDados);
    cbSetor->setObjectName(s("cbSetor"));
    if (db::RecordSet* setores = core::datamGer().lookup(s("TSetor")))
        db::bindLookupCombo(cbSetor, t, s("T_Setor"), setores, kCodigo, s("Codigo_Descricao"));
    QToolButton* limpaSetor = botaoLimpaTribunais(pnlDados, "btnLimpaSetor");
    const QList<QWidget*> setor = linha(f2, s("Setor"), cbSetor, limpaSetor);
    m_marvik << setor;
    m_ufSetor << uf << setor;
    auto* edtLimite = new QLineEdit(pnlDados);
    edtLimite->setObjectName(s("edtLimite"));
    edtLimite->setReadOnly(true);
    db::bindEdit(edtLimite, t, s("Limite"));
    auto* limite = new QToolButton(pnlDados);
    limite->setObjectName(s("SpeedButton1"));
    limite->setText(s("..."));
    linha(f2, s("Limite"), edtLimite, limite);
    auto* edtJuiz = new QLineEdit(pnlDados);
    edtJuiz->setObjectName(s("edtJuiz"));
    edtJuiz->setMaxLength(15);
    db::bindEdit(edtJuiz, t, s("Juiz"));
    m_marvik << linha(f2, s("Juiz"), edtJuiz);
    v->addWidget(pnlDados);

    pnlRobo = new QGroupBox(s("Sigla Vigilo"), aba);
    pnlRobo->setObjectName(s("pnlRobo"));
    auto* h = new QHBoxLayout(pnlRobo);
    Cb_Lista_Siglas = new QComboBox(pnlRobo);
    Cb_Lista_Siglas->setObjectName(s("Cb_Lista_Siglas"));
    auto* edtSigla = new QLineEdit(pnlRobo);
    edtSigla->setObjectName(s("edtSiglaPluvo"));
    edtSigla->setMaxLength(50);
    db::bindEdit(edtSigla, t, s("SiglaPluvo"));
    h->addWidget(Cb_Lista_Siglas, 2);
    h->addWidget(edtSigla, 1);
    pnlRobo->setVisible(false);
    v->addWidget(pnlRobo);
    v->addStretch();

    ui::conecta(limpaInstancia, &QToolButton::clicked, this, [this] { btnLimpaInstanciaClick(); });
    ui::conecta(limpaComarca, &QToolButton::clicked, this, [this] { btnLimpaComarcaClick(); });
    ui::conecta(limpaSetor, &QToolButton::clicked, this, [this] { btnLimpaSetorClick(); });
    ui::conecta(limite, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::conecta(Cb_Lista_Siglas, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= core::OrgaosPluvoXML().count()) return;
        db::RecordSet& rs = tribunais();
        if (!rs.isEditing()) rs.edit();
        rs.setValue(s("SiglaPluvo"), core::OrgaosPluvoXML().GetItem(i).NomeReduzido);
    });
    return aba;
}

QWidget* TForm_Tribunais::montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular,
                                          const char* apagar, const char* grade, db::RecordSet* rs,
                                          TabelaVinculo vinculo, const QString& modo)
{
    QList<ui_common::ColunaGrid> colunas;
    if (rs == TTipoVara) colunas = {{s("Cod_TipoVara"), s("Código"), 70}, {s("Descricao"), s("Descrição Nomenclatura"), 600}};
    else if (rs == TUF) colunas = {{s("UF"), s("UF"), 500}};
    else colunas = {{s("Cod_Setor"), s("Código"), 100}, {s("Descricao"), s("Descrição"), 400}};
    const auto vincula = [this, modo, rs] {
        db::RecordSet& t = tribunais();
        if (!t.isActive() || t.isEmpty()) return;
        const QString codigo = t.value(kCodigo).toString();
        TFrm_Vinculo_Movimentacao_Decisao::Abre(this, modo, codigo);
        if (rs == TTipoVara) ListaVinculoTipoVara(codigo);
        else if (rs == TUF) ListaVinculoComarca(codigo);
        else ListaVinculoSetor(codigo);
    };
    const auto relista = [this] {
        recarregaVinculos(tribunais().isActive() && !tribunais().isEmpty() ? tribunais().value(kCodigo).toString()
                                                                          : QString());
    };
    const AbaVinculo aba = catalogues::montaAbaVinculo(
        this, {nomeAba, vincular, textoVincular, apagar, s("Apagar Vínculo"), grade, rs, colunas, vinculo, vincula, relista});
    aba.grade->setStateProvider([this] { return tribunais().state(); });
    m_grades << aba.grade;
    return aba.aba;
}

void TForm_Tribunais::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_preparado) return;
    m_preparado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TForm_Tribunais::FormShow()
{
    // The robot's organ list, when the robot is in use; a missing file ends
    // the preparation here.
    m_robo = core::datamGer().sistemaAberto() && core::datamGer().sistemaInteiro(s("PluvoRobot")) == 1;
    if (m_robo) {
        if (!core::CarregaOrgaosXML(Cb_Lista_Siglas)) return;
        pnlRobo->setVisible(true);
    }
    if (db::RecordSet* setores = core::datamGer().lookup(s("TSetor")); setores && !setores->isActive()) setores->open();
    QrytipoVara->open();
    SpeedButton3Click();

    ui_common::Grid* arvore = cxDBTreeListTribunal;
    ui_common::bindKeyParentTree(arvore, &tribunais(), kCodigo, s("Codigo_Grp"));
    const QList<ui_common::ColunaGrid> visiveis = {{kCodigo, s("Código"), 100},       {s("Descricao"), s("Descrição"), 250},
                                                   {s("UF"), s("UF"), 60},            {s("Comarca_ext"), s("Comarca"), 100},
                                                   {s("Intancia_Ext"), s("Instância"), 147}, {s("Setor_ext"), s("Setor"), 142}};
    for (int i = 0; i < arvore->columnCount(); ++i) arvore->setColumnVisible(i, false);
    int pos = 0;
    const bool comoJuizo = AjusteCatalogosDe(core::datamGer().instalacao()).tribunaisComoJuizo;
    for (const ui_common::ColunaGrid& c : visiveis) {
        const int i = arvore->columnByField(c.campo);
        if (i < 0) continue;
        arvore->updateColumn(i, [&c](ui_common::GridColumn& g) {
            g.caption = c.titulo;
            g.width = c.largura;
        });
        const bool oculta = comoJuizo && (c.campo == s("UF") || c.campo == s("Comarca_ext") || c.campo == s("Setor_ext"));
        arvore->setColumnVisible(i, !oculta);
        arvore->setColumnWidth(i, c.largura);
        arvore->moveColumn(i, pos++);
    }
    if (comoJuizo) pnlDados->setVisible(false);

    // With the court links on, the sector and state come from the link tabs.
    if (m_vinculoTribunais) {
        for (QWidget* w : m_ufSetor) w->setVisible(false);
    } else {
        for (int i = Pg_Principal->count() - 1; i >= 2; --i) Pg_Principal->setTabVisible(i, false);
    }
    ui_common::ConfiguraTreeList(arvore);
    ui_common::RestauraLayoutTreeList(this, arvore);
    for (ui_common::Grid* g : m_grades) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(this, g);
    }
    Pg_Principal->setCurrentIndex(0);
    ajustaEstado(tribunais().state());
    recarregaVinculos(tribunais().isEmpty() ? QString() : tribunais().value(kCodigo).toString());
}

void TForm_Tribunais::closeEvent(QCloseEvent* event)
{
    ui_common::GravaLayoutTreeList(this, cxDBTreeListTribunal);
    for (ui_common::Grid* g : m_grades) ui_common::GravaLayoutGrid(this, g);
    QDialog::closeEvent(event);
}

void TForm_Tribunais::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ui::executa(this, [this] { BTcancelClick(); });
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_Tribunais::SpeedButton3Click()
{
    db::RecordSet& t = tribunais();
    QString sql = s("SELECT * FROM Rirod_Tribunais WHERE 1 = 1 ");
    t.clearParams();
    if (!Edit1->text().isEmpty()) {
        sql += s(" AND Codigo LIKE :codigo");
        t.setParam(s("codigo"), QLatin1Char('%') + Edit1->text() + QLatin1Char('%'));
    }
    if (!Edit2->text().isEmpty()) {
        sql += s(" AND Descricao LIKE :descricao");
        t.setParam(s("descricao"), QLatin1Char('%') + Edit2->text() + QLatin1Char('%'));
    }
    static const char* const ordens[] = {" ORDER BY Codigo", " ORDER BY Descricao", " ORDER BY UF", " ORDER BY Comarca",
                                         " ORDER BY Instancia"};
    sql += s(ordens[std::clamp(cbxOrdena->currentIndex(), 0, 4)]);
    if (t.isEditing()) t.cancel();
    t.close();
    t.setSql(sql);
    t.open();
}

void TForm_Tribunais::ajustaEstado(db::DataSetState estado)
{
    using db::DataSetState;
    edtCodigo->setReadOnly(false);
    const bool navegando = estado == DataSetState::Browse;
    const bool editando = estado == DataSetState::Edit || estado == DataSetState::Insert;
    if (navegando) Panel2->setEnabled(ui_common::acessoPermitido(QString::fromLatin1(core::access::TribunaisNavegacao), false));
    else if (editando) Panel2->setEnabled(true);
    pnlDados->setEnabled(navegando ? Panel2->isEnabled() : true);
    cxDBTreeListTribunal->setEnabled(navegando);
    BtOk->setEnabled(true);
    BTgrava->setEnabled(editando);
    Btapaga->setEnabled(navegando);
    BTcancel->setEnabled(editando);
    Cb_Lista_Siglas->setVisible(editando);
    if (estado == DataSetState::Edit) edtCodigo->setReadOnly(true);
}

void TForm_Tribunais::recarregaVinculos(const QString& codigo)
{
    ListaVinculoTipoVara(codigo);
    ListaVinculoComarca(codigo);
    ListaVinculoSetor(codigo);
}

void TForm_Tribunais::listaVinculo(db::RecordSet& rs, const QString& codigo)
{
    if (!QrytipoVara->isActive()) return;
    rs.close();
    rs.setParam(s("Cod_Tribunal"), codigo);
    rs.open();
}

void TForm_Tribunais::ListaVinculoTipoVara(const QString& codigo) { listaVinculo(*TTipoVara, codigo); }

void TForm_Tribunais::ListaVinculoComarca(const QString& codigo) { listaVinculo(*TUF, codigo); }

void TForm_Tribunais::ListaVinculoSetor(const QString& codigo) { listaVinculo(*TSetor, codigo); }

// A new court's parent group must exist.
bool TForm_Tribunais::grupoCadastrado()
{
    db::RecordSet& t = tribunais();
    if (t.state() != db::DataSetState::Insert) return true;
    const QString codigo = t.value(kCodigo).toString().trimmed();
    const QString grupo = core::GrupoPai(codigo);
    if (codigo.isEmpty() || grupo == codigo) return true;
    if (core::database().scalar(s("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = :c"), {{s("c"), grupo}}).toInt() > 0)
        return true;
    ui::error(s("Grupo ou Subgrupo não cadastrado"));
    cxDBTreeListTribunal->setFocus();
    return false;
}

bool TForm_Tribunais::grava()
{
    db::RecordSet& t = tribunais();
    if (!t.isEditing()) return true;
    if (!grupoCadastrado()) return false;
    return core::GravaDataSet(t, s("Rirod_Tribunais"));
}

void TForm_Tribunais::BtOkClick()
{
    if (!grava()) return;
    close();
}

void TForm_Tribunais::BTgravaClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isEditing()) return;
    if (!grava()) return;
    const QString codigo = t.value(kCodigo).toString();
    SpeedButton3Click();
    t.locate(kCodigo, codigo);
}

void TForm_Tribunais::BTcancelClick()
{
    if (tribunais().isEditing()) tribunais().cancel();
}

void TForm_Tribunais::BtInsereClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive()) return;
    if (t.isEditing() && !grava()) return;
    t.append();
    Pg_Principal->setCurrentIndex(1);
    edtCodigo->setFocus();
}

void TForm_Tribunais::BtapagaClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::TribunaisApagar))) return;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    core::ApagaDataSet(t);
}

void TForm_Tribunais::SpeedButton1Click()
{
    ui_common::TelaEVara* dialogo = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TForm_EVara"), this, dialogo);
    if (!tela) return;
    if (tribunais().isActive() && !tribunais().isEmpty())
        dialogo->defineLimiteAtual(tribunais().value(s("Limite")).toString());
    const std::optional<QString> limite = dialogo->EscolheLimite();
    delete tela;
    if (!limite) return;
    db::RecordSet& t = tribunais();
    if (t.state() == db::DataSetState::Browse) t.edit();
    t.setValue(s("Limite"), *limite);
}

void TForm_Tribunais::btnLimpaInstanciaClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty()) return;
    if (t.isEditing()) {
        t.setValue(s("Instancia"), QVariant());
        return;
    }
    // While browsing the court is saved at once (and the save rules apply).
    t.edit();
    t.setValue(s("Instancia"), QVariant());
    core::GravaDataSet(t, s("Rirod_Tribunais"));
}

void TForm_Tribunais::btnLimpaComarcaClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty() || t.value(s("Comarca")).toString().isEmpty()) return;
    if (t.state() == db::DataSetState::Browse) t.edit();
    t.setValue(s("Comarca"), QVariant());
}

void TForm_Tribunais::btnLimpaSetorClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty() || t.value(s("Setor_ext")).toString().isEmpty()) return;
    if (t.state() == db::DataSetState::Browse) t.edit();
    t.setValue(s("T_Setor"), QVariant());
}

void TForm_Tribunais::Btn_Trocar_CodigoClick()
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty()) return;
    const QString antigo = t.value(kCodigo).toString();
    const std::optional<QString> trocado =
        core::TrocaCodigoCadastro(core::database(), {s("Rirod_Tribunais"), s("SP_Rirod_troca_Codigo_Tribunais"), 30}, antigo);
    if (!trocado) return;
    const QString novo = *trocado;
    if (!Edit1->text().isEmpty()) Edit1->setText(novo);
    core::GravaSeg(s("TTribunais"), s("Alterar"), antigo, novo, s("Troca código"));
    ui::information(s("Código alterado com sucesso!"));
    SpeedButton3Click();
    t.locate(kCodigo, novo, db::RecordSet::CaseInsensitive);
}

std::unique_ptr<report::BandedReport> TForm_Tribunais::relatorio() const
{
    db::RecordSet& t = tribunais();
    if (!t.isActive() || t.isEmpty()) return nullptr;
    // The rows of the search as listed, the instance followed by its words.
    const QStringList campos{kCodigo, s("Descricao"), s("UF"), s("Comarca"), s("Instancia"), s("Setor_ext")};
    auto dados = std::make_shared<report::TableData>(campos);
    for (int i = 0; i < t.recordCount(); ++i) {
        const QString instancia = t.valueAt(i, s("Instancia")).toString().trimmed();
        dados->addRow({t.valueAt(i, kCodigo), t.valueAt(i, s("Descricao")), t.valueAt(i, s("UF")), t.valueAt(i, s("Comarca")),
                       instancia.isEmpty() ? QString() : instancia + s("ª Instância"), t.valueAt(i, s("Setor_ext"))});
    }
    std::unique_ptr<report::BandedReport> rel = shell::listagemCadastro(
        s("Listagem de Locais"),
        {{s("Código"), kCodigo, 25}, {s("Descrição"), s("Descricao"), 60}, {s("UF"), s("UF"), 10},
         {s("Comarca"), s("Comarca"), 30}, {s("Instância"), s("Instancia"), 28}, {s("Setor"), s("Setor_ext"), 32}},
        std::move(dados));
    rel->setDuplex(chkFrenteVerso->isChecked());
    return rel;
}

} // namespace lavrix::catalogues
