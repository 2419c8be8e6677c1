/*
 * Drives the GED document screen, built on a base record form over rirod_Ged_main, with search
 * panels, a result grid and tabs for the current document. A caller sets the modes first
 * (defineConsulta, defineCopiaLink), then calls IniciaExt for one owner or Busca for a search
 * without an owner; both write m_dono and m_buscaLivre, which later steps read. btnProcuraClick
 * turns the panels and contexto() into the statement of qryPadrao, whose currentChanged signal
 * refreshes the details and the buttons the row allows. Buttons are shared through m_botoes, keyed
 * by caption, ampersand included. Closing may write an audit row and resets the owner.
 */
#include "documents/screens/tfrm_gedmain.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/metadadosged.h"
#include "documents/rules/auditoriaged.h"
#include "documents/rules/insercaoged.h"
#include "documents/rules/perfisged.h"
#include "documents/screens/painelmetaged.h"
#include "documents/screens/painelmetaoriginalged.h"
#include "documents/screens/painelvinculosged.h"
#include "documents/screens/painelpesquisaged.h"
#include "documents/screens/paineisarrastoged.h"
#include "documents/screens/tform_gedmetacad.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagedvisualizaarquivo.h"
#include "ui_common/telavinculomovimentacaoged.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

const QString kSecaoGed = QStringLiteral("GED");
const QString kChaveOrdem = QStringLiteral("OrdemData");
// Under this section the key is kSecaoGed, so "GED" serves as a section for the order and as a key
// for the simplified grid.
const QString kSecaoSimplificada = QStringLiteral("ConsultaSimplificadaGrid");

// Row colours by status; a selected cell blue on white.
class PintorGed : public ui_common::GridCellPainter {
public:
    // Both pointers are borrowed: the grid and the record set must live as long as the painter.
    PintorGed(ui_common::Grid* grade, db::RecordSet* rs) : GridCellPainter(grade), m_grade(grade), m_rs(rs) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Selection is tested before the status, so a selected cell looks the same whatever its
        // status is.
        if (option.state & QStyle::State_Selected) {
            ui_common::PintaItem(painter, opt, QColor(Qt::blue), QColor(Qt::white), false);
            return;
        }
        // The grid's row and the record set's row can differ, so the row stored under
        // SourceRowRole is preferred, and the view's own row serves when the role is empty.
        const int linha = index.data(ui_common::GridModel::SourceRowRole).isValid()
                              ? index.data(ui_common::GridModel::SourceRowRole).toInt()
                              : index.row();
        QString status;
        // A row beyond the record set, or a statement without Arq_Status, leaves status empty.
        if (linha >= 0 && linha < m_rs->recordCount()) {
            const db::Field* f = m_rs->findField(QStringLiteral("Arq_Status"));
            if (f) status = m_rs->valueAt(linha, QStringLiteral("Arq_Status")).toString();
        }
        (void)m_grade;
        // Each status picks one colour pair; a value outside these four is drawn by the base class
        // with the original option, not with opt.
        if (status == status_ged::NaoProcessado) ui_common::PintaItem(painter, opt, QColor(Qt::red), QColor(Qt::white), false);
        else if (status == status_ged::Guardado) ui_common::PintaItem(painter, opt, opt.palette.base().color(), QColor(0, 128, 128), false);
        else if (status == status_ged::Congelado) ui_common::PintaItem(painter, opt, opt.palette.base().color(), QColor(192, 192, 192), false);
        else if (status == status_ged::Retirado) ui_common::PintaItem(painter, opt, opt.palette.base().color(), QColor(Qt::black), false);
        else GridCellPainter::paint(painter, option, index);
    }

private:
    ui_common::Grid* m_grade;
    db::RecordSet* m_rs;
};

// Gives a read-only table with one column per title and no rows; callers must set the row count
// before filling it.
QTableWidget* tabelaGed(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Row r must already exist. The table owns the new items and deletes the ones they replace, along
// with the data held in them.
void preencheLinhaGed(QTableWidget* t, int r, const QStringList& valores)
{
    for (int c = 0; c < valores.size(); ++c) t->setItem(r, c, new QTableWidgetItem(valores[c]));
}

// addTab makes the tab widget the page's parent. The page comes back without a layout, which the
// caller adds when it has content.
QWidget* abaGed(QTabWidget* abas, const char* nome, const QString& titulo)
{
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    abas->addTab(w, titulo);
    return w;
}

// Tabs are found by their page and not by a fixed index, so reordering them changes nothing here;
// a hidden tab keeps its page and its place.
void mostraAbaGed(QTabWidget* abas, QWidget* aba, bool on) { abas->setTabVisible(abas->indexOf(aba), on); }

} // namespace

// Order matters: the settings are read first, the monta methods build the widgets, the steps below
// adjust those widgets, and FormCreate runs once the table, key, access codes and statement are
// set.
TFrm_gedmain::TFrm_gedmain(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    // Creation, step 1.
    setObjectName(QStringLiteral("Frm_gedmain"));
    setWindowTitle(QStringLiteral("GED"));
    Titulo = QStringLiteral("GED - Gerenciamento Eletrônico de Documentos");
    Tabela = QStringLiteral("rirod_Ged_main");
    Chave = {QStringLiteral("ID_doc")};
    // Saving, editing and confirming share one access code; inserting and deleting have their own.
    AcessoGravar = AcessoEditar = AcessoOk = QString::fromLatin1(core::access::GedGravar);
    AcessoInserir = QString::fromLatin1(core::access::GedIncluir);
    AcessoApagar = QString::fromLatin1(core::access::GedApagar);
    m_cfg = LeConfiguracaoGed();
    m_par = LeParametrosGed();

    m_pesquisa = new PainelPesquisaGed(tbsPesquisa);
    auto* pl = new QHBoxLayout(tbsPesquisa);
    pl->addWidget(m_pesquisa, 1);
    // The base form's search button moves into the panel with its connections intact, so IniciaExt
    // and Busca can still start a search by clicking it.
    btnProcura->setParent(m_pesquisa);
    m_pesquisa->layout()->addWidget(btnProcura);
    m_meta = new PainelMetaGed(pnlTopo);
    m_meta->escolheMeta = [this] { return escolheMeta(); };
    // The cast is unchecked: pnlTopo must keep a horizontal box layout. Index 1 puts the panel
    // second.
    static_cast<QHBoxLayout*>(pnlTopo->layout())->insertWidget(1, m_meta);
    // The owner-kind list of search mode sits beside the search fields.
    m_meta->pnlTiposDono->setParent(tbsPesquisa);
    m_meta->pnlTiposDono->setFixedWidth(220);
    pl->addWidget(m_meta->pnlTiposDono);
    m_meta->pnlTiposDono->hide();
    m_meta->hide();
    pnlTopo->setFixedHeight(400);
    // The steps below dereference widgets created in these calls, such as pnlVersao, pnlAcoes,
    // tbsVersoes and gridGed, so they cannot move above this block.
    montaDados();
    montaAbas();
    montaAcoes();
    montaGrade();
    montaVersoes();
    montaEnvio();

    // Step 2: the content search follows GED_GravarTextoDoc.
    tbsConfiguracoes->hide();
    // The content tab starts hidden; atualizaDetalhes shows it for a Word document when
    // gravarTextoDoc is on.
    mostraAbaGed(pgcPadrao, tbsConteudo, false);
    m_pesquisa->mostraConteudo(m_cfg.gravarTextoDoc);
    // Step 3.
    UsaTamanhoArquivo = m_par.usaTamanhoArquivo;
    // Step 4.
    for (QWidget* w : {static_cast<QWidget*>(cbUnidadeDoc), findChild<QWidget*>(QStringLiteral("btnLimpaUnidadeDoc"))})
        if (w) w->setEnabled(core::session().allUnits);
    // Step 5.
    const bool versoes = m_cfg.comVersoes();
    pnlVersao->setVisible(versoes);
    pnlAcoes->setVisible(versoes);
    mostraAbaGed(pgcPadrao, tbsVersoes, versoes);
    m_botoes.value(QStringLiteral("G&ravar e Check-in"))->setVisible(versoes);
    // columnByField is below zero for a column the grid lacks, and such a field is skipped.
    for (const char* c : {"ID_doc", "Nome", "Arq_Status", "Arq_Versao", "Arq_usuario"}) {
        const int i = gridGed->columnByField(QString::fromLatin1(c));
        if (i >= 0) gridGed->setColumnVisible(i, versoes);
    }
    // clear() empties the grid's context menu and deletes the actions it owns, so without versions
    // right-clicking offers none of the commands added in montaGrade.
    if (!versoes) m_popup->clear();
    // Step 6.
    const ComportamentoGed& perfil = ComportamentoGedDaInstalacao(core::datamGer().instalacao());
    // Step 7.
    PastaGED = documents::PastaGED(core::database(), core::session().unit, m_cfg.pathVault);
    // Step 8: the users list, the base form's creation, "Dados" active.
    QList<std::pair<QString, QString>> usuarios;
    db::Query u = core::database().select(QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome"));
    while (u.next()) usuarios.append({u.text(QStringLiteral("Codigo")), u.text(QStringLiteral("Nome"))});
    QStringList unidades;
    db::Query un = core::database().select(QStringLiteral("SELECT Codigo FROM Rirod_Unidade ORDER BY Codigo"));
    while (un.next()) unidades << un.text(QStringLiteral("Codigo"));
    // Must come before the unit is chosen below, since findData searches the loaded entries.
    m_pesquisa->carregaListas(unidades, usuarios);
    // The blank first entry stands for a document with no unit.
    cbUnidadeDoc->addItem(QString());
    for (const QString& u : std::as_const(unidades)) cbUnidadeDoc->addItem(u, u);
    // The filter starts at the session's unit unless the profile wants it empty. findData gives -1
    // for a unit that is not listed, and qMax turns that into 0, the first entry, instead of no
    // selection.
    if (!core::session().unit.isEmpty() && !perfil.unidadeFiltroVazia)
        m_pesquisa->cbUnidade->setCurrentIndex(qMax(0, m_pesquisa->cbUnidade->findData(core::session().unit)));
    // The condition is never true, so this statement yields the columns and no rows until
    // btnProcuraClick replaces it.
    qryPadrao->setSql(QStringLiteral("SELECT * FROM Rirod_Ged_Main WHERE 1 = 2"));
    FormCreate();
    pgcPadrao->setCurrentWidget(tbsDados);
}

// The controls are bound to fields of qryPadrao, so they follow the current row and no code here
// copies values. Object names matter: other methods find some of these widgets by name.
void TFrm_gedmain::montaDados()
{
    auto* f = new QFormLayout(tbsDados);
    edtDescricao = new QLineEdit(tbsDados);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(255);
    db::bindEdit(edtDescricao, qryPadrao, QStringLiteral("Descricao"));
    // eventFilter handles the mouse on this field: a click selects the text, a double click does
    // not.
    edtDescricao->installEventFilter(this);
    f->addRow(QStringLiteral("Descrição"), edtDescricao);
    auto* linhaLink = new QWidget(tbsDados);
    auto* hl = new QHBoxLayout(linhaLink);
    hl->setContentsMargins(0, 0, 0, 0);
    edtLink = new QLineEdit(linhaLink);
    edtLink->setObjectName(QStringLiteral("edtLink"));
    edtLink->setMaxLength(255);
    db::bindEdit(edtLink, qryPadrao, QStringLiteral("Link"));
    auto* insere = new QPushButton(QStringLiteral("Insere"), linhaLink);
    insere->setObjectName(QStringLiteral("btnInsere"));
    m_botoes.insert(insere->text(), insere);
    hl->addWidget(edtLink, 1);
    hl->addWidget(insere);
    lblLink = new QLabel(QStringLiteral("Link (clique no botão ao lado ou copie e arraste o  arquivo para o campo abaixo)"), tbsDados);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    f->addRow(lblLink);
    f->addRow(linhaLink);
    ui::conecta(insere, &QPushButton::clicked, this, [this] { btnInsereClick(); });
    montaArrasto(tbsDados);
    auto* linhaUnidade = new QWidget(tbsDados);
    auto* hu = new QHBoxLayout(linhaUnidade);
    hu->setContentsMargins(0, 0, 0, 0);
    auto* unidades = new ui_common::ListaRestrita(linhaUnidade);
    ui_common::restringeUnidadesAtivas(unidades);
    cbUnidadeDoc = unidades;
    cbUnidadeDoc->setObjectName(QStringLiteral("cbUnidadeDoc"));
    auto* limpa = new QPushButton(QStringLiteral("X"), linhaUnidade);
    limpa->setObjectName(QStringLiteral("btnLimpaUnidadeDoc"));
    hu->addWidget(cbUnidadeDoc, 1);
    hu->addWidget(limpa);
    f->addRow(QStringLiteral("Unidade"), linhaUnidade);
    db::bindComboBox(cbUnidadeDoc, qryPadrao, QStringLiteral("Unidade"));
    // Works through the record set and not the combo box, and acts just when a row is being edited
    // and has a unit, so a click on an already blank field writes nothing.
    ui::conecta(limpa, &QPushButton::clicked, this, [this] {
        if (qryPadrao->isEditing() && !qryPadrao->value(QStringLiteral("Unidade")).toString().isEmpty())
            qryPadrao->setValue(QStringLiteral("Unidade"), QString());
    });
    auto* paginas = new QWidget(tbsDados);
    auto* hp = new QHBoxLayout(paginas);
    hp->setContentsMargins(0, 0, 0, 0);
    // The field name also gives the object name: PagIni becomes edtPagIni.
    for (const auto& [campo, rotulo] : {std::pair{"PagIni", "Inicial"}, std::pair{"PagFim", "Final"}}) {
        auto* e = new QLineEdit(paginas);
        e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(campo));
        db::bindEdit(e, qryPadrao, QString::fromLatin1(campo));
        hp->addWidget(new QLabel(QString::fromLatin1(rotulo), paginas));
        hp->addWidget(e);
    }
    auto* morto = new QLabel(tbsDados);
    morto->setObjectName(QStringLiteral("lblDataMorto"));
    db::bindLabel(morto, qryPadrao, QStringLiteral("Data_morto"));
    hp->addWidget(new QLabel(QStringLiteral("Data Morto"), paginas));
    hp->addWidget(morto);
    f->addRow(QStringLiteral("Páginas"), paginas);
    auto* obs = new QPlainTextEdit(tbsDados);
    obs->setObjectName(QStringLiteral("memoObs"));
    obs->setMaximumHeight(60);
    db::bindMemo(obs, qryPadrao, QStringLiteral("Obs"));
    f->addRow(QStringLiteral("Obs"), obs);
    // The version panel (read only).
    pnlVersao = new QWidget(tbsDados);
    pnlVersao->setObjectName(QStringLiteral("pnlVersao"));
    auto* hv = new QHBoxLayout(pnlVersao);
    hv->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> versao[] = {{"Tipo", "Arq_tipo"}, {"Versão", "Arq_Versao"}, {"Status", "Arq_Status"},
                                                          {"Usuário Checkout", "Arq_usuario"}, {"Apelido", "Arq_nick"},
                                                          {"Tipo GED", "Tabela_OR"}, {"Reg", "ID_doc"}};
    // The captions have accented letters and need fromUtf8; the field names are plain ASCII and
    // also form the object names, such as lblArq_Versao.
    for (const auto& [rotulo, campo] : versao) {
        hv->addWidget(new QLabel(QString::fromUtf8(rotulo), pnlVersao));
        auto* l = new QLabel(pnlVersao);
        l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(campo));
        db::bindLabel(l, qryPadrao, QString::fromLatin1(campo));
        hv->addWidget(l);
    }
    f->addRow(pnlVersao);
    // Exactly the tab's own controls follow the editing state (the base form).
    for (QWidget* w : {static_cast<QWidget*>(pnlVersao), static_cast<QWidget*>(lblLink)}) w->setEnabled(true);
}

void TFrm_gedmain::montaAbas()
{
    tbsVersoes = abaGed(pgcPadrao, "tbsVersoes", QStringLiteral("Versões"));
    grdVersoes = tabelaGed(tbsVersoes, "grdVersoes", {QStringLiteral("Versão"), QStringLiteral("Data"), QStringLiteral("Usuário"),
                                                      QStringLiteral("Apelido"), QStringLiteral("Link")});
    (new QVBoxLayout(tbsVersoes))->addWidget(grdVersoes);
    tbsConteudo = abaGed(pgcPadrao, "tbsConteudo", QStringLiteral("Conteúdo (Arquivos do Word)"));
    auto* texto = new QPlainTextEdit(tbsConteudo);
    texto->setObjectName(QStringLiteral("memoTexto"));
    texto->setReadOnly(true);
    db::bindMemo(texto, qryPadrao, QStringLiteral("Texto"));
    (new QVBoxLayout(tbsConteudo))->addWidget(texto);
    tbsEnvio = abaGed(pgcPadrao, "tbsEnvio", QStringLiteral("Envio"));
    tbsVinculos = abaGed(pgcPadrao, "tbsVinculos", QStringLiteral("Vínculos"));
    m_vinculos = new PainelVinculosGed(tbsVinculos);
    // The panel asks through these functions at the time it needs the values, so it sees the
    // current CodigoVinculos, row and security condition without being told of changes. They
    // capture this, so the panel must not outlive the form; as a child of tbsVinculos it goes with
    // it.
    m_vinculos->codigoPasta = [this] { return CodigoVinculos; };
    m_vinculos->documentoAtual = [this] { return valorAtual(QStringLiteral("ID_doc")).toInt(); };
    m_vinculos->visivel = [this] { return contexto().seguranca; };
    (new QVBoxLayout(tbsVinculos))->addWidget(m_vinculos);
    // The links are read when their tab is opened, and again by atualizaDetalhes on a change of
    // row.
    ui::conecta(pgcPadrao, &QTabWidget::currentChanged, this, [this] {
        if (pgcPadrao->currentWidget() == tbsVinculos) m_vinculos->CarregaVinculos();
    });
    tbsClassificacao = abaGed(pgcPadrao, "tbsClassificacao", QStringLiteral("Classificação (Meta Dados)"));
    auto* cl = new QVBoxLayout(tbsClassificacao);
    auto* bm = new QHBoxLayout;
    using ComandoMeta = void (TFrm_gedmain::*)();
    // One loop builds the three buttons. The member pointer is captured by value, because the loop
    // variable is gone when the click comes.
    const std::tuple<const char*, const char*, ComandoMeta> metas[] = {
        {"&Inserir Meta", "btnInserirMeta", &TFrm_gedmain::btnInserirMetaClick},
        {"&Editar Meta", "btnEditarMeta", &TFrm_gedmain::btnEditarMetaClick},
        {"&Apagar Meta", "btnApagarMeta", &TFrm_gedmain::btnApagarMetaClick}};
    for (const auto& [c, nome, comando] : metas) {
        auto* b = new QPushButton(QString::fromUtf8(c), tbsClassificacao);
        b->setObjectName(QString::fromLatin1(nome));
        m_botoes.insert(b->text(), b);
        ui::conecta(b, &QPushButton::clicked, this, [this, comando] { (this->*comando)(); });
        bm->addWidget(b);
    }
    bm->addStretch();
    cl->addLayout(bm);
    grdMetas = tabelaGed(tbsClassificacao, "grdMetas", {QStringLiteral("Grupo"), QStringLiteral("Descrição")});
    gbMetaOriginal = new PainelMetaOriginalGed(tbsClassificacao);
    cl->addWidget(grdMetas, 1);
    cl->addWidget(gbMetaOriginal);
}

// Builds the action bar and the side buttons. They go into m_botoes under their caption, and other
// methods look them up with value(), mostly without a null test, so a changed caption must be
// changed in those lookups too. "G&ravar e Check-in" and "Gravar e Check-in" are different keys.
void TFrm_gedmain::montaAcoes()
{
    pnlAcoes = new QWidget(this);
    pnlAcoes->setObjectName(QStringLiteral("pnlAcoes"));
    auto* h = new QHBoxLayout(pnlAcoes);
    h->setContentsMargins(0, 0, 0, 0);
    // The commands of the issues that follow: laid out, not available yet.
    const char* const posteriores[] = {"G&ravar e Check-in", "Inserir Arquivos", "Check-in", "Check-out", "Cancela",
                                       "Criar Doc.", "Copiar Arquivo", "Abre", "Enviar e-mail", "GED da Pasta",
                                       "Check Out e Email Doc"};
    int n = 0;
    for (const char* c : posteriores) {
        auto* b = new QPushButton(QString::fromUtf8(c), pnlAcoes);
        // Names run btnAcao1, btnAcao2 and so on in list order; four of them get a fixed name
        // further down.
        b->setObjectName(QStringLiteral("btnAcao%1").arg(++n));
        m_botoes.insert(b->text(), b);
        h->addWidget(b);
        const QString texto = b->text();
        // The caption at build time decides the command. Captions with no branch answer that the
        // command is not available: "Check-out", for instance, falls to naoDisponivel.
        ui::conecta(b, &QPushButton::clicked, this, [this, texto] {
            if (texto == QLatin1String("G&ravar e Check-in")) btnGravarCheckinClick();
            else if (texto == QLatin1String("Inserir Arquivos")) btnInserirArquivosClick();
            else if (texto == QLatin1String("Criar Doc.")) btNovodocClick();
            else naoDisponivel();
        });
    }
    m_botoes.value(QStringLiteral("Criar Doc."))->setObjectName(QStringLiteral("btNovodoc"));
    // "G&ravar e Check-in" saves a row being edited: it sits by "&Gravar",
    // not on the action bar that browsing shows.
    QWidget* gravarCheckin = m_botoes.value(QStringLiteral("G&ravar e Check-in"));
    gravarCheckin->setObjectName(QStringLiteral("btnGravarCheckin"));
    // If Panel9 has another kind of layout, the button stays on the action bar. With btnGravar at
    // index 2 the new button goes to 3; when btnGravar is not in the layout, indexOf gives -1 and
    // the button goes first.
    if (auto* coluna = qobject_cast<QBoxLayout*>(Panel9->layout())) {
        gravarCheckin->setParent(Panel9);
        coluna->insertWidget(qMax(0, coluna->indexOf(btnGravar) + 1), gravarCheckin);
    }
    m_botoes.value(QStringLiteral("Inserir Arquivos"))->setObjectName(QStringLiteral("btnInserirArquivos"));
    m_botoes.value(QStringLiteral("Check-in"))->setObjectName(QStringLiteral("btnCheckin"));
    chkGravaTitulo = new QCheckBox(QStringLiteral("Grava Título .doc"), pnlAcoes);
    chkGravaTitulo->setObjectName(QStringLiteral("chkGravaTitulo"));
    chkProteger = new QCheckBox(QStringLiteral("Proteger Documentos "), pnlAcoes);
    chkProteger->setObjectName(QStringLiteral("chkProteger"));
    h->addWidget(chkGravaTitulo);
    h->addWidget(chkProteger);
    h->addStretch();
    auto* visualizar = new QPushButton(QStringLiteral("Visualizar Arquivos"), this);
    visualizar->setObjectName(QStringLiteral("btnVisualizarArquivos"));
    auto* associar = new QPushButton(QStringLiteral("Associar Ged's"), this);
    associar->setObjectName(QStringLiteral("btnAssociarGeds"));
    auto* exportar = new QPushButton(QStringLiteral("Exportar para Excel"), this);
    exportar->setObjectName(QStringLiteral("btnExportarExcel"));
    auto* seguranca = new QPushButton(QStringLiteral("Segurança"), this);
    seguranca->setObjectName(QStringLiteral("btnSeguranca"));
    ui::conecta(seguranca, &QPushButton::clicked, this, [this] { btnSegurancaClick(); });
    for (QPushButton* b : {visualizar, associar, exportar, seguranca}) {
        m_botoes.insert(b->text(), b);
        Panel9->layout()->addWidget(b);
    }
    // Hidden until dsPadraoStateChange finds a current row that belongs to a folder.
    visualizar->hide();
    ui::conecta(visualizar, &QPushButton::clicked, this, [this] {
        const QString pasta = valorAtual(QStringLiteral("Codigo_OR"));
        ui_common::TelaGedVisualizaArquivo* tela = nullptr;
        // The screen is created by name, so this form does not depend on its class; tela receives
        // the interface used to start it. inicia comes before showModal so that the folder is set
        // when the window opens, and without a widget nothing opens.
        if (QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrm_GED_Visualiza_Arquivo"), this, tela)) {
            tela->inicia(QStringLiteral("Pastas"), pasta);
            ui_common::showModal(w);
        }
    });
    associar->setToolTip(QStringLiteral("Associar GED's à movimentação."));
    ui::conecta(associar, &QPushButton::clicked, this, [this] { btnAssociarGedsClick(); });
    ui::conecta(exportar, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(gridGed); });
    // Index 1 places the bar second in the form's layout, which must be a vertical box because the
    // cast is unchecked.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, pnlAcoes);
}

void TFrm_gedmain::montaGrade()
{
    // The base form's grid is hidden, not removed; gridGed takes its place on qryPadrao with the
    // GED columns and row colours.
    grid->hide();
    gridGed = new ui_common::Grid(this);
    gridGed->setObjectName(QStringLiteral("cxGridGed"));
    ui_common::bindGrid(gridGed, qryPadrao,
                        {{QStringLiteral("ID_doc"), QStringLiteral("ID"), 60},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 250},
                         {QStringLiteral("Link"), QStringLiteral("Link"), 200},
                         {QStringLiteral("Data"), QStringLiteral("Data"), 110},
                         {QStringLiteral("Responsavel"), QStringLiteral("Responsável"), 90},
                         {QStringLiteral("Nome"), QStringLiteral("Nome Or."), 160},
                         {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60},
                         {QStringLiteral("Seguranca"), QStringLiteral("Segurança"), 60},
                         {QStringLiteral("Tabela_OR"), QStringLiteral("Tabela.OR"), 80},
                         {QStringLiteral("Codigo_OR"), QStringLiteral("Codigo.OR"), 80},
                         {QStringLiteral("Id_OR"), QStringLiteral("Id.OR"), 50},
                         {QStringLiteral("Arq_tipo"), QStringLiteral("Tipo arquivo"), 60},
                         {QStringLiteral("Arq_Versao"), QStringLiteral("Versão arquivo"), 60},
                         {QStringLiteral("Arq_usuario"), QStringLiteral("Check-OUT com"), 80},
                         {QStringLiteral("Arq_nick"), QStringLiteral("Arq.Nick"), 160},
                         {QStringLiteral("Arq_Status"), QStringLiteral("Status"), 80},
                         {QStringLiteral("Data_morto"), QStringLiteral("Data Morto"), 90},
                         {QStringLiteral("PagIni"), QStringLiteral("Pág. Inicial"), 60},
                         {QStringLiteral("PagFim"), QStringLiteral("Pág. Final"), 60},
                         {QStringLiteral("Obs"), QStringLiteral("Observação"), 150},
                         {QStringLiteral("chaveSync"), QStringLiteral("Chave Sincronia"), 80},
                         {QStringLiteral("ClientePasta"), QStringLiteral("Cliente Pasta"), 70},
                         {QStringLiteral("EProtocolo"), QStringLiteral("É Protocolo"), 60}});
    // Hidden rather than left out, so these columns remain part of the grid.
    for (const char* c : {"Link", "Id_OR", "chaveSync", "ClientePasta"})
        if (const int i = gridGed->columnByField(QString::fromLatin1(c)); i >= 0) gridGed->setColumnVisible(i, false);
    gridGed->setMultiSelect(true);
    gridGed->view()->setItemDelegate(new PintorGed(gridGed, qryPadrao));
    m_popup = new QMenu(gridGed);
    QAction* exportar = m_popup->addAction(QStringLiteral("Exportar para Excel"));
    exportar->setObjectName(QStringLiteral("mnuExportarExcel"));
    ui::conecta(exportar, &QAction::triggered, this, [this] { ui_common::ExportaCxGrid(gridGed); });
    QAction* customizar = m_popup->addAction(QStringLiteral("Customizar Grid"));
    customizar->setObjectName(QStringLiteral("mnuCustomizarGrid"));
    ui::conecta(customizar, &QAction::triggered, this, [this] {
        ui_common::TFrm_Personalizar_Grid janela(this);
        janela.CarregaCxGrid(gridGed, this);
    });
    QAction* historico = m_popup->addAction(QStringLiteral("Ver Histórico de Segurança"));
    historico->setObjectName(QStringLiteral("mnuHistoricoSeguranca"));
    ui::conecta(historico, &QAction::triggered, this, [this] { btnHistoricoClick(); });
    gridGed->setPopupMenu(m_popup);
    layout()->addWidget(gridGed);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(gridGed, 1);
    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    lblQuantidade = new QLabel(QStringLiteral("Quantidade de Documentos"), barra);
    lblContagem = new QLabel(barra);
    lblContagem->setObjectName(QStringLiteral("lblContagem"));
    barra->addWidget(lblQuantidade);
    barra->addWidget(lblContagem, 1);
    layout()->addWidget(barra);
    // On a move to another row the details are refreshed first, then the buttons and tabs are set
    // for what that row allows.
    ui::conecta(qryPadrao, &db::RecordSet::currentChanged, this, [this] {
        atualizaDetalhes();
        aplicaEProtocolo();
        botoesged();
    });
    ui::conecta(gridGed->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { AbreArquivoGrid_multi(); });
}

void TFrm_gedmain::naoDisponivel() { ui::information(core::notAvailableMessage()); }

// Gives an empty string when the query is closed, has no rows or lacks the field, so callers need
// no test of their own. As a number that is 0: with no rows ID_doc reads as 0 and atualizaDetalhes
// clears its tables.
QString TFrm_gedmain::valorAtual(const QString& campo) const
{
    if (!qryPadrao->isActive() || qryPadrao->recordCount() == 0 || !qryPadrao->findField(campo)) return {};
    return qryPadrao->value(campo).toString();
}

int TFrm_gedmain::escolheMeta()
{
    TForm_GedMetaCad tela(this);
    return tela.inicia(2);
}

// Spontaneous show events come from the window system, for instance on restoring a minimised
// window. Skipping them keeps the order, unit and check boxes the user has set since the form
// opened.
void TFrm_gedmain::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        SemOfertaVinculo = m_par.semOfertaVinculo;
        const QString ordem = core::LeConfigLocal(kSecaoGed, kChaveOrdem);
        // No stored value gives 1. A stored one is held to 0 or 1: "7" becomes 1, and text that is
        // not a number becomes 0.
        m_pesquisa->cbOrdem->setCurrentIndex(ordem.isEmpty() ? 1 : qBound(0, ordem.toInt(), 1));
        m_pesquisa->chkGridSimplificado->setChecked(core::LeConfigLocalLogico(kSecaoSimplificada, kSecaoGed));
        if (ComportamentoGedDaInstalacao(core::datamGer().instalacao()).unidadeFiltroVazia)
            m_pesquisa->cbUnidade->setCurrentIndex(0);
        chkGravaTitulo->setChecked(m_par.gravaTituloWord);
        if (m_par.controleSeguranca) core::IniciaListaTipoGED();
        // The folder screen's folder and movement, for the audit rows of a
        // mandatory document.
        if (const core::FormPastas* pastas = core::service<core::FormPastas>(); pastas && pastas->telaAberta()) {
            // Taken at show time and kept, because closeEvent writes them to the audit later, when
            // the folder screen may have moved on.
            PastaChamadora = pastas->pastaAtual();
            MovimentoChamador = pastas->movimentacaoAtual();
        }
        UsaWebService = m_par.webService;
    }
    // The base class runs after the settings above are in place and before the window is
    // maximised.
    TfrmCadastroPadraoCx::showEvent(e);
    // Maximised inside the main window's work area (a window of its own
    // keeps its size, so the main menu stays in view).
    if (!e->spontaneous())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
}

// The event is only watched and goes on to the base class, so the line edit still handles it. A
// double click arrives as press, release, double click, release: the first release selects the
// text, the double click sets m_descricaoDuplo, and the last release finds the flag, clears it and
// selects nothing.
bool TFrm_gedmain::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtDescricao) {
        // The cast holds just for mouse events, so other types yield NoButton and are ignored
        // below.
        const auto botao = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick
                               ? static_cast<QMouseEvent*>(e)->button()
                               : Qt::NoButton;
        if (botao == Qt::LeftButton && e->type() == QEvent::MouseButtonDblClick) {
            // The click that ends a double click selects nothing.
            m_descricaoDuplo = true;
            // Queued because the line edit handles the mouse event after this filter and would
            // undo the change; the call runs once it is done. end(false) drops the selection and
            // puts the cursor at the end.
            QMetaObject::invokeMethod(edtDescricao, [this] { edtDescricao->end(false); }, Qt::QueuedConnection);
        } else if (botao == Qt::LeftButton && !std::exchange(m_descricaoDuplo, false)) {
            QMetaObject::invokeMethod(edtDescricao, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return TfrmCadastroPadraoCx::eventFilter(o, e);
}

// Sets a flag and hides nothing yet; IniciaExt applies it, so it must be set before that call.
void TFrm_gedmain::defineConsulta(bool consulta)
{
    SomenteLeitura = consulta;
}

// A target table turns copy mode on and an empty one turns it off. Like defineConsulta, it belongs
// before IniciaExt, which hides the editing commands by ModoCopiaLink.
void TFrm_gedmain::defineCopiaLink(const QString& tabelaDestino, const QString& codigoDestino, int idDonoDestino)
{
    ModoCopiaLink = !tabelaDestino.isEmpty();
    TabelaDestino = tabelaDestino;
    CodigoDestino = codigoDestino;
    IdDonoDestino = idDonoDestino;
}


// Turning the mode on disables the editing commands and hides tabs; aplicaEProtocolo reads
// ModoEmail and then leaves those controls alone. Turning it off resets the flag and touches no
// control.
void TFrm_gedmain::defineModoEmail(bool on)
{
    ModoEmail = on;
    if (!on) return;
    for (const char* c : {"G&ravar e Check-in", "Abre", "Inserir Arquivos", "Check-in", "Check-out", "Cancela", "Criar Doc.",
                          "Copiar Arquivo"})
        if (QWidget* b = m_botoes.value(QString::fromUtf8(c))) b->setEnabled(false);
    for (QWidget* b : {btnOk, btnCancelar, btnGravar, btnInserir, btnEditar, btnApagar}) b->setEnabled(false);
    chkGravaTitulo->setEnabled(false);
    m_botoes.value(QStringLiteral("Enviar e-mail"))->setVisible(true);
    for (QWidget* aba : {tbsPesquisa, tbsConfiguracoes, tbsClassificacao, tbsEnvio, tbsConteudo}) mostraAbaGed(pgcPadrao, aba, false);
}

// Takes away the commands that write or send and leaves the search tab for browsing; "Abre" is not
// among the hidden captions. "Dados" is shown and made current last, so the form does not stay on
// a hidden tab.
void TFrm_gedmain::aplicaSomenteLeitura()
{
    for (QWidget* w : {btnCancelar, btnGravar, btnInserir, btnEditar, btnApagar}) w->setVisible(false);
    for (const char* c : {"GED da Pasta", "Enviar e-mail", "G&ravar e Check-in", "Inserir Arquivos", "Check-in", "Check-out",
                          "Cancela", "Criar Doc.", "Copiar Arquivo"})
        m_botoes.value(QString::fromUtf8(c))->setVisible(false);
    chkGravaTitulo->setVisible(false);
    mostraAbaGed(pgcPadrao, tbsPesquisa, true);
    for (QWidget* aba : {tbsConfiguracoes, tbsClassificacao, tbsEnvio, tbsConteudo, tbsVinculos}) mostraAbaGed(pgcPadrao, aba, false);
    mostraAbaGed(pgcPadrao, tbsDados, true);
    pgcPadrao->setCurrentWidget(tbsDados);
}

// Opens the form for one owner and searches at once. The modes must already be set, for the steps
// read SomenteLeitura and ModoCopiaLink, and aplicaSomenteLeitura comes after the other visibility
// changes so that it overrides them.
void TFrm_gedmain::IniciaExt(const QString& tabela, const QString& codigo, int idLigacao, int idDono)
{
    // 1.
    m_dono = {tabela, codigo, idLigacao, idDono};
    m_buscaLivre = false;
    m_meta->show();
    m_meta->mostraTiposDono(false);
    if (!m_pesquisa->edtNumero->isEnabled()) {
        // A shortcut's number belongs to that search only.
        m_pesquisa->edtNumero->clear();
        m_pesquisa->edtNumero->setEnabled(true);
    }
    CodigoVinculos = codigo;
    // 2.
    const ComportamentoGed& perfil = ComportamentoGedDaInstalacao(core::datamGer().instalacao());
    const bool contratoCliente = tabela == QLatin1String("Cont_de_cliente");
    if (perfil.filtroPastaSoContratoCliente) m_meta->mostraPasta(contratoCliente);
    // With a profile that asks for it, "Cont_de_cliente" and an empty code give true and the
    // insert commands go; with a code such as "15" they stay.
    const bool semInsercao = perfil.semInsercaoContratoClienteVazio && contratoCliente && codigo.isEmpty();
    btnInserir->setVisible(!semInsercao);
    for (const char* c : {"Inserir Arquivos", "Criar Doc.", "Copiar Arquivo"}) m_botoes.value(QString::fromUtf8(c))->setVisible(!semInsercao);
    // 3: the owner condition is built with the search (CondicaoDonoGed).
    // 4.
    pnlAcoes->setVisible(m_cfg.comVersoes() && !ModoCopiaLink);
    for (QWidget* w : {static_cast<QWidget*>(btnGravar), static_cast<QWidget*>(btnEditar), static_cast<QWidget*>(btnApagar),
                       static_cast<QWidget*>(chkProteger), m_botoes.value(QStringLiteral("Check Out e Email Doc"))})
        w->setVisible(!ModoCopiaLink);
    // Skipped when insertion is barred, since with copy mode off it would show again the button
    // hidden in step 2.
    if (!semInsercao) btnInserir->setVisible(!ModoCopiaLink);
    for (const char* c : {"&Inserir Meta", "&Editar Meta", "&Apagar Meta"}) m_botoes.value(QString::fromUtf8(c))->setVisible(!ModoCopiaLink);
    // 5.
    if (SomenteLeitura) aplicaSomenteLeitura();
    // 6.
    gridGed->setPopupMenu(ModoCopiaLink ? nullptr : m_popup);
    // 7.
    btnProcura->click();
    ui_common::AplicaRegrasTela(this);
}

// With a number the search runs at once and the method ends. Without one nothing is searched yet:
// the owner kinds are listed and the search tab waits for the user. btnInserir is hidden in both
// cases, as there is no owner to attach a document to.
void TFrm_gedmain::Busca(const QString& numero)
{
    m_meta->show();
    btnInserir->hide();
    for (const char* c : {"Inserir Arquivos", "Criar Doc."}) m_botoes.value(QString::fromUtf8(c))->hide();
    m_dono = {};
    m_buscaLivre = true;
    if (!numero.isEmpty()) {
        m_pesquisa->edtNumero->setText(numero);
        // The disabled field also tells IniciaExt that the number came from here, so it is cleared
        // before an owner's search.
        m_pesquisa->edtNumero->setEnabled(false);
        m_meta->mostraTiposDono(false);
        btnProcura->click();
        return;
    }
    btnEditar->hide();
    QStringList tipos;
    // contexto() carries the user's restrictions into this list as it does into the search.
    const ComandoGed c = ComandoTiposDonoGed(contexto());
    db::Query q = core::database().select(c.sql, c.params);
    while (q.next()) tipos << q.text(QStringLiteral("Tabela_OR"));
    m_meta->mostraTiposDono(true, tipos);
    pgcPadrao->setCurrentWidget(tbsPesquisa);
}

QStringList TFrm_gedmain::tiposDonoListados() const
{
    QStringList l;
    for (int i = 0; i < m_meta->lstTiposDono->count(); ++i) l << m_meta->lstTiposDono->item(i)->text();
    return l;
}

// Built anew on each call, so it follows the current owner, user and client rule. The search, the
// list of owner kinds and the links panel use it.
ContextoPesquisaGed TFrm_gedmain::contexto() const
{
    ContextoPesquisaGed c;
    c.dono = m_dono;
    const QString usuario = core::session().userCode;
    // A folder with idDono 0 asks for the condition by origin, with the folder's code; other
    // owners and the free search ask for the general one. An m_dono of {"Pastas", "12", 0, 0}
    // takes the first branch.
    c.seguranca = m_dono.tabela == QLatin1String("Pastas") && m_dono.idDono == 0
                      ? core::RetornaSegurancaSQLGEDOrigem(usuario, m_dono.codigo, QStringLiteral("GED"), 1)
                      : core::RetornaSegurancaSQLGED(usuario, QStringLiteral("GED"));
    c.controleSeguranca = m_par.controleSeguranca;
    // Kinds are excluded just when security is controlled and no security condition came back.
    if (c.controleSeguranca && c.seguranca.isEmpty()) c.exclusaoTipos = core::WhereTipoGEDAcesso(QStringLiteral("GED"));
    // Without a client rule both fields keep their defaults.
    if (const auto regra = core::RegraPerfilCliente()) {
        c.clientesPerfil = regra->codigos;
        c.clientesNegados = regra->negada;
    }
    return c;
}

// Two panels fill one filter, so f must pass through both before the statement is built.
ComandoGed TFrm_gedmain::comandoAtual() const
{
    FiltroPesquisaGed f;
    m_pesquisa->preencheFiltro(f);
    m_meta->preencheFiltro(f);
    return ComandoPesquisaGed(f, contexto());
}

// The base class handler comes first; the statement is built after it, from what the panels hold
// then.
void TFrm_gedmain::btnProcuraClick()
{
    // 1.
    TfrmCadastroPadraoCx::btnProcuraClick();
    const bool simplificado = m_pesquisa->chkGridSimplificado->isChecked();
    // Stored as "-1" or "0" and read back as a logical value in showEvent.
    core::GravaConfigLocal(kSecaoSimplificada, kSecaoGed, simplificado ? QStringLiteral("-1") : QStringLiteral("0"));
    gridGed->setPlain(simplificado);
    // 2 to 4.
    const ComandoGed c = comandoAtual();
    // The statement is set before the parameters that belong to it.
    qryPadrao->setSql(c.sql);
    for (auto it = c.params.cbegin(); it != c.params.cend(); ++it) qryPadrao->setParam(it.key(), it.value());
    // 5.
    core::LimpaRegistraSemEditar();
    // Forgets which document the tables show, so they are read again even when the search returns
    // the same document first.
    m_detalheDe = -1;
    abrePesquisa();
    if (qryPadrao->recordCount() > 0) {
        qryPadrao->first();
        btnEditar->setVisible(isVisible() && !ModoCopiaLink && !SomenteLeitura);
    }
    // Called whether or not opening the query reported a new row. The m_detalheDe test keeps a
    // repeated call for the same document from reading its versions and metadata again.
    atualizaDetalhes();
    aplicaEProtocolo();
    lblContagem->setText(QString::number(qryPadrao->recordCount()));
    core::GravaConfigLocal(kSecaoGed, kChaveOrdem, QString::number(m_pesquisa->cbOrdem->currentIndex()));
    // The record set may stay in browse state, so the handler is called by hand: the buttons it
    // shows depend on the new row's Tabela_OR.
    dsPadraoStateChange();
}

// Runs on a change of row and after a search. Versions, metadata and owner data are read when the
// document differs from the last one loaded, while links and button states are refreshed on each
// call.
void TFrm_gedmain::atualizaDetalhes()
{
    const int id = valorAtual(QStringLiteral("ID_doc")).toInt();
    m_botoes.value(QStringLiteral("&Inserir Meta"))->setEnabled(id > 0);
    if (id <= 0) {
        grdVersoes->setRowCount(0);
        grdMetas->setRowCount(0);
        gbMetaOriginal->mostra(nullptr);
        // With -1, coming back to the last document reloads the tables just emptied.
        m_detalheDe = -1;
        for (const char* c : {"&Editar Meta", "&Apagar Meta"}) m_botoes.value(QString::fromUtf8(c))->setEnabled(false);
        m_vinculos->CarregaVinculos();
        return;
    }
    if (m_detalheDe != id) {
        m_detalheDe = id;
        db::Database& base = core::database();
        // Without version control the query is not run and the table is left empty.
        const QList<VersaoGed> versoes = m_cfg.comVersoes() ? VersoesGed(base, id) : QList<VersaoGed>();
        grdVersoes->setRowCount(int(versoes.size()));
        for (int r = 0; r < versoes.size(); ++r) {
            preencheLinhaGed(grdVersoes, r, {QString::number(versoes[r].versao), versoes[r].data.toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                                             versoes[r].usuario, versoes[r].nick});
            // Column 0 carries the link and the nick as item data, so a reader needs the item in
            // that column whichever cell is selected.
            grdVersoes->item(r, 0)->setData(Qt::UserRole, versoes[r].link);
            grdVersoes->item(r, 0)->setData(Qt::UserRole + 1, versoes[r].nick);
        }
        const QList<MetaDocumentoGed> metas = MetasDocumentoGed(base, id);
        grdMetas->setRowCount(int(metas.size()));
        for (int r = 0; r < metas.size(); ++r) {
            preencheLinhaGed(grdMetas, r, {metas[r].categoria, metas[r].descricao});
            // The metadata id is not displayed; it is kept on the row's first item.
            grdMetas->item(r, 0)->setData(Qt::UserRole, metas[r].id);
        }
        const QList<DadosDonoDocumentoGed> dados = DadosDonoDocumento(base, id);
        // Points into a list that ends with this block, so mostra must not keep the pointer. Null
        // stands for a document with no owner data.
        gbMetaOriginal->mostra(dados.isEmpty() ? nullptr : &dados.first());
    }
    // grdMetas still holds the rows of the last load when the reload above was skipped.
    for (const char* c : {"&Editar Meta", "&Apagar Meta"}) m_botoes.value(QString::fromUtf8(c))->setEnabled(grdMetas->rowCount() > 0);
    m_vinculos->CarregaVinculos();
    // "doc" and "DOC" show the content tab; "docx" becomes "DOCX" and does not match.
    if (m_cfg.gravarTextoDoc)
        mostraAbaGed(pgcPadrao, tbsConteudo, valorAtual(QStringLiteral("Arq_tipo")).toUpper() == QLatin1String("DOC"));
}

// EProtocolo 1 marks a row whose editing buttons and tabs are taken away; other values, including
// an absent field read as 0, count as normal. Read-only and e-mail modes set those controls
// themselves, so the first block leaves them alone.
void TFrm_gedmain::aplicaEProtocolo()
{
    if (!qryPadrao->isActive() || qryPadrao->recordCount() == 0) return;
    const int protocolo = valorAtual(QStringLiteral("EProtocolo")).toInt();
    const bool normal = protocolo != 1;
    if (!SomenteLeitura && !ModoEmail) {
        // In a free search btnInserir stays hidden even on a normal row, because Busca left the
        // form without an owner; the other four show.
        for (QWidget* w : {btnCancelar, btnGravar, btnInserir, btnEditar, btnApagar}) w->setVisible(normal && !(w == btnInserir && m_buscaLivre));
        for (const char* c : {"G&ravar e Check-in", "Inserir Arquivos", "Check-in", "Check-out", "Cancela", "Criar Doc.", "Copiar Arquivo"})
            m_botoes.value(QString::fromUtf8(c))->setVisible(normal && m_cfg.comVersoes());
        chkGravaTitulo->setVisible(normal);
        for (QWidget* aba : {tbsPesquisa, tbsEnvio, tbsVinculos, tbsClassificacao}) mostraAbaGed(pgcPadrao, aba, normal);
    }
    // Stricter than normal: Id_OR and EProtocolo must both be 0. With EProtocolo 2 the row is
    // normal but not proprio, and with Id_OR 8 the e-mail button goes unless ModoEmail is on.
    const bool proprio = valorAtual(QStringLiteral("Id_OR")).toInt() == 0 && protocolo == 0;
    m_botoes.value(QStringLiteral("Enviar e-mail"))->setVisible(proprio || ModoEmail);
    m_botoes.value(QStringLiteral("GED da Pasta"))->setVisible(proprio && !SomenteLeitura);
    if (protocolo == 1) {
        m_botoes.value(QStringLiteral("GED da Pasta"))->hide();
        // A protocol row lands on "Dados", which is made visible before it is made current.
        mostraAbaGed(pgcPadrao, tbsDados, true);
        pgcPadrao->setCurrentWidget(tbsDados);
    }
}

void TFrm_gedmain::dsPadraoStateChange()
{
    TfrmCadastroPadraoCx::dsPadraoStateChange();
    // A closed query counts as browsing, so the action bar is not hidden for want of an open
    // search.
    const bool navegando = qryPadrao->state() == db::DataSetState::Browse || !qryPadrao->isActive();
    if (m_cfg.comVersoes()) {
        pnlAcoes->setVisible(navegando && !ModoCopiaLink);
        const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
        // The link can be changed for a new row, or for an existing one still in the NaoProcessado
        // status. Editing a row of another status hides the link label, the field with its button
        // and the drop area.
        const bool novo = qryPadrao->state() == db::DataSetState::Edit
                          && valorAtual(QStringLiteral("Arq_Status")) == status_ged::NaoProcessado;
        for (QWidget* w : {static_cast<QWidget*>(lblLink), edtLink->parentWidget(), findChild<QWidget*>(QStringLiteral("pnlArrasto"))})
            if (w) w->setVisible(inserindo || novo);
        mostraAbaGed(pgcPadrao, tbsClassificacao, navegando && !SomenteLeitura);
        // The grid is disabled while a row is edited, so a click can't move to another row in the
        // middle of it.
        gridGed->setEnabled(navegando);
    }
    // These two commands are for folder documents; with no rows valorAtual gives an empty string
    // and they hide.
    m_botoes.value(QStringLiteral("Visualizar Arquivos"))
        ->setVisible(qryPadrao->isActive() && valorAtual(QStringLiteral("Tabela_OR")) == QLatin1String("Pastas"));
    m_botoes.value(QStringLiteral("Associar Ged's"))
        ->setVisible(qryPadrao->isActive() && valorAtual(QStringLiteral("Tabela_OR")) == QLatin1String("Pastas"));
    botoesged();
}

// Order matters: the audit row needs EstadoGEDObrigatorio, PastaChamadora and the current
// document, so it is written before the state is reset. The owner is cleared near the end and the
// base class closes last.
void TFrm_gedmain::closeEvent(QCloseEvent* e)
{
    // 1: the menu item enabled again.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* item = w->findChild<QAction*>(QStringLiteral("N4DocumentosGED1")); item && !item->isEnabled()) item->setEnabled(true);
    // 3: a mandatory-document request ends here; closing a folder's
    // unanswered request is written down.
    if (EstadoGEDObrigatorio == estado_ged_obrigatorio::Movimentacao)
        core::GravaSeg(QStringLiteral("GED"), QStringLiteral("Cancel Ged Obrigat."), PastaChamadora,
                       QStringLiteral("Cod. Mov: ") + QString::number(MovimentoChamador), QString(),
                       double(valorAtual(QStringLiteral("Arq_Versao")).toInt()));
    EstadoGEDObrigatorio = 0;
    // The callback is taken out of m_fechada before it runs, so it runs once even if it leads back
    // here, and an unset one is skipped.
    if (auto fechada = std::exchange(m_fechada, {})) fechada();
    m_respondida = {};
    CodigoVinculos.clear();
    // 4: the cash-flow detail window comes back in front.
    for (QWidget* w : QApplication::allWidgets()) {
        // The window is found by object name, so this form does not need its class; the first
        // match ends the loop.
        if (w->objectName() != QLatin1String("TForm_Disp_Fluxo") || w == this) continue;
        w->setVisible(true);
        // The OR adds the maximised flag and keeps the window's other state flags.
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        w->raise();
        w->activateWindow();
        if (auto* grade = w->findChild<QAbstractItemView*>()) grade->setFocus();
        break;
    }
    // The next use must go through IniciaExt or Busca to set the owner or the free search again.
    m_dono = {};
    TfrmCadastroPadraoCx::closeEvent(e);
}

} // namespace lavrix::documents
