#include "folders/tabs/abapareceres.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;
bool vazioAbapareceres(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// The theme levels: column of the folder's theme row, control and caption.
struct NivelTema {
    const char* coluna;
    const char* controle;
    const char* limpa;
    const char* legenda;
};
const NivelTema kNiveis[5] = {
    {"PTA_IdRamo", "dblRamo", "btnLimpaTemaRamo", "Ramo"},
    {"PTA_IdGrupo", "dblGrupo", "btnLimpaTemaGrupo", "Grupo"},
    {"PTA_IdObjeto", "dblObjeto", "btnLimpaTemaObjeto", "Objeto"},
    {"PTA_IdTese", "dblTese", "btnLimpaTemaTese", "Tese"},
    {"PTA_IdTeseEspecifica", "dblTeseEspecifica", "btnLimpaTemaTeseEspecifica", "Tese Específica"},
};

// The identity of a row of a theme list (a theme under one parent).
QString identidade(const TemaParecer& t)
{
    return QString::number(t.ptId) + QLatin1Char('/') + (t.ptaId.isNull() ? QString() : t.ptaId.toString());
}

// "Inserir", "Gravar", "Cancelar" and "Apagar" of a list, in a row.
struct BotoesRegistro {
    QPushButton *inserir, *gravar, *cancelar, *apagar;
};
BotoesRegistro botoesRegistro(QWidget* pai, QVBoxLayout* destino, const char* sufixo)
{
    auto* linha = new QHBoxLayout;
    const auto botao = [&](const char* acao, const char* legenda) {
        auto* b = new QPushButton(s(legenda), pai);
        b->setObjectName(s("btn") + s(acao) + s(sufixo));
        linha->addWidget(b);
        return b;
    };
    BotoesRegistro r{botao("Inserir", "Inserir"), botao("Gravar", "Gravar"), botao("Cancelar", "Cancelar"),
                     botao("Apagar", "Apagar")};
    linha->addStretch(1);
    destino->addLayout(linha);
    return r;
}

} // namespace

AbaPareceres::AbaPareceres(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    m_temas = core::datamGer().LeParametroLogico(s("PastaParecerTema"));
    montaListas();
    if (QWidget* pagina = tela.paginaAba(s("Pareceres"))) monta(pagina);
    tela.registraRamoAba(s("Pareceres"), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s("Pareceres"), [this] { return m_pareceres.isEditing() || m_temasPasta.isEditing(); });
}

AbaPareceres::~AbaPareceres() = default;

QString AbaPareceres::pasta() const { return m_tela.pastaAtual(); }

// ------------------------------------------------------------------ lists

void AbaPareceres::montaListas()
{
    db::Database db = m_tela.pastas().database();
    m_legislacao.setDatabase(db);
    m_legislacao.setSql(s("SELECT Codigo, Descricao FROM Rirod_Legislacao ORDER BY Descricao"));
    m_legislacao.setReadOnly(true);
    for (int i = 0; i < 5; ++i) {
        m_listasTema[i].setDatabase(db);
        m_listasTema[i].setReadOnly(true);
        // The branches have no parent; the other levels carry their place in the tree.
        m_listasTema[i].setSql(
            i == 0 ? s("SELECT PT_Id, Nome, Ativo FROM Rirod_ParecerTemas WHERE TipoAssunto = 1 ORDER BY Nome")
                   : s("SELECT T.PT_Id, T.Nome, T.Ativo, A.PTA_Id, A.PTA_IdPai FROM Rirod_ParecerTemas T "
                       "LEFT JOIN Rirod_ParecerTemasAssoc A ON A.PTA_IdFilho = T.PT_Id "
                       "WHERE T.TipoAssunto = %1 ORDER BY T.Nome, A.PTA_Id")
                         .arg(i + 1));
        const char* coluna = kNiveis[i].coluna;
        m_cascata[i].limpaCampo = [this, coluna] {
            if (m_temasPasta.isEditing() && !m_temasPasta.value(s(coluna)).isNull())
                m_temasPasta.setValue(s(coluna), QVariant());
        };
    }

    m_pareceres.setDatabase(db);
    m_pareceres.setSql(s("SELECT * FROM Rirod_Pareceres WHERE Codigo_Comp = :pasta "
                         "ORDER BY Numero, ART_Numero, PAR_Numero, Id"));
    m_pareceres.setUpdateTable(s("Rirod_Pareceres"), {s("Id")});
    m_pareceres.addLookupField(s("Legislacao_Ext"), db::ColumnType::Text, s("Legislacao"),
                               [this](const QVariant& v) -> QVariant {
                                   if (vazioAbapareceres(v) || !m_legislacao.isActive()) return {};
                                   return m_legislacao.lookup(s("Codigo"), {v}, s("Descricao"));
                               })
        .setDisplayLabel(s("Legislação"));
    // The provision in the grid, as each layout writes it.
    const bool temas = m_temas;
    const auto junta = [](const db::RecordView& r, const char* a, const char* b) {
        return texto(r.value(s(a))) + texto(r.value(s(b)));
    };
    m_pareceres.addCalculatedField(s("ART"), db::ColumnType::Text, [=](const db::RecordView& r) -> QVariant {
        return temas ? texto(r.value(s("ART_NumeroLetra"))) : junta(r, "ART_Numero", "ART_Letra");
    });
    m_pareceres.addCalculatedField(s("PAR"), db::ColumnType::Text, [=](const db::RecordView& r) -> QVariant {
        if (!temas) return junta(r, "PAR_Numero", "PAR_Letra");
        const QVariant par = r.value(s("PAR_Numero"));
        return par.isNull() || par.toInt() == 0 ? s("Parágrafo único") : par.toString();
    });
    m_pareceres.addCalculatedField(s("INC"), db::ColumnType::Text, [=](const db::RecordView& r) -> QVariant {
        return temas ? texto(r.value(s("INC_Letra"))) : junta(r, "INC_Numero", "INC_Letra");
    });
    m_pareceres.addCalculatedField(s("ALINEA"), db::ColumnType::Text, [=](const db::RecordView& r) -> QVariant {
        return temas ? texto(r.value(s("ALINEA_Letra"))) : junta(r, "ALINEA_Letra", "ALINEA_Numero");
    });
    m_pareceres.onNewRecord = [this](db::RecordSet& ds) { ds.setValue(s("Codigo_Comp"), pasta()); };
    m_pareceres.beforePost = [this](db::RecordSet& ds) { antesGravarParecer(ds); };
    m_pareceres.afterWrite = [this](db::RecordSet& ds) { aposEscreverParecer(ds); };
    m_pareceres.afterPost = [this](db::RecordSet&) { aposGravarParecer(); };
    connect(&m_pareceres, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_pareceres, &db::RecordSet::rowsReset, this, [this] { aoMudarEstado(); });
    connect(&m_pareceres, &db::RecordSet::currentChanged, this, [this](int) { atualizaEsferas(); });

    m_temasPasta.setDatabase(db);
    m_temasPasta.setSql(s("SELECT A.* FROM Rirod_ParecerTemasPastaAssoc A WHERE A.Codigo_Comp = :pasta ORDER BY "
                          "(SELECT T.Nome FROM Rirod_ParecerTemas T WHERE T.PT_Id = A.PTA_IdRamo), A.PTA_Id"));
    m_temasPasta.setUpdateTable(s("Rirod_ParecerTemasPastaAssoc"), {s("PTA_Id")});
    for (int i = 0; i < 5; ++i) {
        db::RecordSet* lista = &m_listasTema[i];
        m_temasPasta
            .addLookupField(s(kNiveis[i].coluna) + s("_Nome"), db::ColumnType::Text, s(kNiveis[i].coluna),
                            [lista](const QVariant& v) -> QVariant {
                                if (vazioAbapareceres(v) || !lista->isActive()) return {};
                                return lista->lookup(s("PT_Id"), {v}, s("Nome"));
                            })
            .setDisplayLabel(s(kNiveis[i].legenda));
    }
    m_temasPasta.onNewRecord = [this](db::RecordSet& ds) { ds.setValue(s("Codigo_Comp"), pasta()); };
    m_temasPasta.beforePost = [this](db::RecordSet& ds) { antesGravarTema(ds); };
    m_temasPasta.afterPost = [this](db::RecordSet&) {
        if (lstEsferas) lstEsferas->clear();
    };
    connect(&m_temasPasta, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstadoTemas(); });
    connect(&m_temasPasta, &db::RecordSet::rowsReset, this, [this] { aoMudarEstadoTemas(); });
    // A choice changed: the lists after it follow.
    connect(&m_temasPasta, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || m_emCascata || !m_temasPasta.isEditing()) return;
        for (int i = 0; i < 4; ++i)
            if (f->name().compare(s(kNiveis[i].coluna), Qt::CaseInsensitive) == 0) aplicaCascata(i);
    });
}

void AbaPareceres::abreListas()
{
    for (db::RecordSet* rs : {&m_legislacao, &m_listasTema[0], &m_listasTema[1], &m_listasTema[2], &m_listasTema[3],
                              &m_listasTema[4]}) {
        if (rs->isActive()) rs->close();
        rs->open();
    }
    for (int i = 0; i < 5; ++i) {
        ListaTemas& l = m_cascata[i];
        l.temas.clear();
        const db::RecordSet& rs = m_listasTema[i];
        const bool comLigacao = rs.findField(s("PTA_Id")) != nullptr;
        for (int r = 0; r < rs.recordCount(); ++r) {
            TemaParecer t;
            t.ptId = rs.valueAt(r, s("PT_Id")).toInt();
            t.ativo = rs.valueAt(r, s("Ativo")).toInt() == 1;
            if (comLigacao) {
                t.ptaId = rs.valueAt(r, s("PTA_Id"));
                t.ptaIdPai = rs.valueAt(r, s("PTA_IdPai"));
            }
            l.temas << t;
        }
        l.filtro = ListaTemas::Filtro::Nenhum;
    }
}

bool AbaPareceres::carrega(const QString& folder)
{
    if (folder.isEmpty()) return true;
    if ((m_pareceres.isEditing() || m_temasPasta.isEditing()) && m_pasta == folder) return true;
    if (m_pareceres.isEditing()) m_pareceres.cancel();
    if (m_temasPasta.isEditing()) m_temasPasta.cancel();
    abreListas();
    for (db::RecordSet* rs : {&m_pareceres, &m_temasPasta}) {
        if (rs->isActive()) rs->close();
        rs->setParam(s("pasta"), folder);
        rs->open();
    }
    if (db::Field* f = m_pareceres.findField(s("Id"))) f->setAutoIncrement(true);
    if (db::Field* f = m_temasPasta.findField(s("PTA_Id"))) f->setAutoIncrement(true);
    m_pasta = folder;
    aoMudarEstado();
    aoMudarEstadoTemas();
    atualizaEsferas();
    return true;
}

// ------------------------------------------------------------------ layout

void AbaPareceres::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);

    m_grade = new ui_common::Grid(pagina);
    m_grade->setObjectName(m_temas ? s("grdPareceres") : s("grdPareceresAntigo"));
    QList<ui_common::ColunaGrid> colunas{{s("Legislacao_Ext"), s("Legislação"), 220},
                                         {s("Numero"), s("Número"), 90},
                                         {s("ART"), s("ART"), 70},
                                         {s("PAR"), s("PAR"), 110},
                                         {s("INC"), s("INC"), 70},
                                         {s("ALINEA"), s("ALÍNEA"), 70}};
    if (!m_temas) colunas << ui_common::ColunaGrid{s("PalavrasChaves"), s("Palavras Chaves"), 260};
    ui_common::bindGrid(m_grade, &m_pareceres, colunas);
    m_grade->setStateProvider([this] { return m_pareceres.state(); });
    v->addWidget(m_grade, 1);

    const BotoesRegistro b = botoesRegistro(pagina, v, "Parecer");
    btnInserirParecer = b.inserir;
    btnGravarParecer = b.gravar;
    btnCancelarParecer = b.cancelar;
    btnApagarParecer = b.apagar;
    ui::conecta(btnInserirParecer, &QPushButton::clicked, this, [this] { btnInserirParecerClick(); });
    ui::conecta(btnGravarParecer, &QPushButton::clicked, this, [this] { btnGravarParecerClick(); });
    ui::conecta(btnCancelarParecer, &QPushButton::clicked, this, [this] { btnCancelarParecerClick(); });
    ui::conecta(btnApagarParecer, &QPushButton::clicked, this, [this] { btnApagarParecerClick(); });

    // Only the chosen layout's panel is built (the choice holds for the screen's life).
    const LayoutPareceres layout = AjustaLayoutPareceres(m_temas);
    m_painelAtivo = layout.painelNovo ? montaPainelTemas(pagina) : montaPainelAntigo(pagina);
    v->addWidget(m_painelAtivo);
    if (m_temas) montaTemas(pagina);
    aoMudarEstado();
    aoMudarEstadoTemas();
}

QHBoxLayout* AbaPareceres::montaLegislacao(QWidget* painel)
{
    m_legislacaoCombo = new ui_common::ListaRestrita(painel);
    m_legislacaoCombo->setObjectName(s("dblLegislacao"));
    db::bindLookupCombo(m_legislacaoCombo, &m_pareceres, s("Legislacao"), &m_legislacao, s("Codigo"), s("Descricao"));
    auto* limpa = BotaoPequeno("btnLimpaLegislacaoParecer", painel, "Limpar Legislação");
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(m_legislacaoCombo, 1);
    h->addWidget(limpa);
    ui::conecta(limpa, &QPushButton::clicked, this, [this] {
        m_legislacaoCombo->setCurrentIndex(-1);
        if (m_pareceres.isEditing()) m_pareceres.setValue(s("Legislacao"), QVariant());
    });
    return h;
}

QWidget* AbaPareceres::montaPainelTemas(QWidget* pai)
{
    auto* painel = new QWidget(pai);
    painel->setObjectName(s("pnlParecerNovo"));
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const QString& t, int linha, int coluna) {
        auto* l = new QLabel(t, painel);
        g->addWidget(l, linha, coluna);
        return l;
    };
    const auto edit = [&](const char* nome, const char* campo, QWidget* dono = nullptr) {
        auto* e = new QLineEdit(dono ? dono : painel);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, &m_pareceres, QString::fromLatin1(campo));
        return e;
    };

    rotulo(s("Legislação:"), 0, 0);
    g->addLayout(montaLegislacao(painel), 0, 1, 1, 3);
    rotulo(s("Número:"), 0, 4);
    g->addWidget(edit("dbeNumeroParecer", "Numero"), 0, 5);

    auto* grpArtigo = new QGroupBox(s("Artigo"), painel);
    auto* ga = new QHBoxLayout(grpArtigo);
    ga->addWidget(new QLabel(s("Número/ Letra:"), grpArtigo));
    auto* art = edit("dbeArtNumeroLetra", "ART_NumeroLetra", grpArtigo);
    ga->addWidget(art);
    chkLoteArtigo = new QCheckBox(s("Lote"), grpArtigo);
    chkLoteArtigo->setObjectName(s("chkLoteArtigo"));
    ga->addWidget(chkLoteArtigo);
    g->addWidget(grpArtigo, 1, 0, 1, 2);

    auto* grpParagrafo = new QGroupBox(s("Parágrafo"), painel);
    auto* gp = new QHBoxLayout(grpParagrafo);
    gp->addWidget(new QLabel(s("Número:"), grpParagrafo));
    auto* par = edit("dbeParNumero", "PAR_Numero", grpParagrafo);
    gp->addWidget(par);
    chkLoteParagrafo = new QCheckBox(s("Lote"), grpParagrafo);
    chkLoteParagrafo->setObjectName(s("chkLoteParagrafo"));
    gp->addWidget(chkLoteParagrafo);
    g->addWidget(grpParagrafo, 1, 2, 1, 2);

    auto* grpInciso = new QGroupBox(s("Inciso"), painel);
    auto* gi = new QHBoxLayout(grpInciso);
    const LayoutPareceres layout = AjustaLayoutPareceres(true);
    gi->addWidget(new QLabel(layout.rotuloInciso + s(":"), grpInciso));
    auto* inc = edit("dbeIncLetra", "INC_Letra", grpInciso);
    if (layout.geometriaLetraInciso) inc->setMinimumWidth(layout.geometriaLetraInciso->width());
    gi->addWidget(inc);
    g->addWidget(grpInciso, 1, 4);

    auto* grpAlinea = new QGroupBox(s("Alínea"), painel);
    auto* gl = new QHBoxLayout(grpAlinea);
    gl->addWidget(new QLabel(s("Letra:"), grpAlinea));
    auto* ali = edit("dbeAlineaLetra", "ALINEA_Letra", grpAlinea);
    gl->addWidget(ali);
    g->addWidget(grpAlinea, 1, 5);

    grpLote = new QGroupBox(s("Lote"), painel);
    grpLote->setObjectName(s("grpLote"));
    auto* gLote = new QHBoxLayout(grpLote);
    gLote->addWidget(new QLabel(s("ART - Faixa Final:"), grpLote));
    edtFaixaFinal = new QLineEdit(grpLote);
    edtFaixaFinal->setObjectName(s("edtFaixaFinal"));
    edtFaixaFinal->setMaximumWidth(90);
    gLote->addWidget(edtFaixaFinal);
    auto* aviso = new QLabel(s("Atenção! Ao utilizar a opção de Lote, somente o Artigo ou "
                               "Parágrafo poderá ser inserido em série, pela faixa informada."),
                             grpLote);
    aviso->setObjectName(s("lblAvisoLote"));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(s("color: rgb(255, 0, 0);"));
    gLote->addWidget(aviso, 1);
    grpLote->setVisible(false);
    g->addWidget(grpLote, 2, 0, 1, 6);

    auto* grpEsferas = new QGroupBox(s("Esferas"), painel);
    auto* ge = new QHBoxLayout(grpEsferas);
    lstEsferas = new QListWidget(grpEsferas);
    lstEsferas->setObjectName(s("lstEsferas"));
    lstEsferas->setMaximumHeight(70);
    ge->addWidget(lstEsferas, 1);
    auto* be = new QVBoxLayout;
    btnEsferas = new QPushButton(s("Esferas"), grpEsferas);
    btnEsferas->setObjectName(s("btnEsferasParecer"));
    btnLimparEsferas = new QPushButton(s("Limpar todas as Esferas"), grpEsferas);
    btnLimparEsferas->setObjectName(s("btnLimparEsferas"));
    be->addWidget(btnEsferas);
    be->addWidget(btnLimparEsferas);
    be->addStretch(1);
    ge->addLayout(be);
    g->addWidget(grpEsferas, 3, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    ui::conecta(chkLoteArtigo, &QCheckBox::clicked, this, [this](bool on) { chkLoteArtigoClick(on); });
    ui::conecta(chkLoteParagrafo, &QCheckBox::clicked, this, [this](bool on) { chkLoteParagrafoClick(on); });
    ui::conecta(btnEsferas, &QPushButton::clicked, this, [this] { btnEsferasClick(); });
    ui::conecta(btnLimparEsferas, &QPushButton::clicked, this, [this] { btnLimparEsferasClick(); });
    return painel;
}

QWidget* AbaPareceres::montaPainelAntigo(QWidget* pai)
{
    auto* painel = new QWidget(pai);
    painel->setObjectName(s("pnlParecerAntigo"));
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    const auto edit = [&](const char* nome, const char* campo, int largura = 0) {
        auto* e = new QLineEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        if (largura) e->setMaximumWidth(largura);
        db::bindEdit(e, &m_pareceres, QString::fromLatin1(campo));
        return e;
    };
    g->addWidget(new QLabel(s("Legislação:"), painel), 0, 0);
    g->addLayout(montaLegislacao(painel), 0, 1, 1, 5);
    g->addWidget(new QLabel(s("Número:"), painel), 0, 6);
    g->addWidget(edit("dbeNumeroParecer", "Numero"), 0, 7);

    // Each part of the provision as a number and a letter (the sub-item letter first).
    const struct {
        const char* legenda;
        const char* nomeA;
        const char* campoA;
        const char* nomeB;
        const char* campoB;
    } partes[] = {{"Artigo:", "dbeArtNumero", "ART_Numero", "dbeArtLetra", "ART_Letra"},
                  {"Parágrafo:", "dbeParNumero", "PAR_Numero", "dbeParLetra", "PAR_Letra"},
                  {"Inciso:", "dbeIncNumero", "INC_Numero", "dbeIncLetra", "INC_Letra"},
                  {"Alínea:", "dbeAlineaLetra", "ALINEA_Letra", "dbeAlineaNumero", "ALINEA_Numero"}};
    int coluna = 0;
    for (const auto& p : partes) {
        g->addWidget(new QLabel(s(p.legenda), painel), 1, coluna);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edit(p.nomeA, p.campoA, 70));
        h->addWidget(edit(p.nomeB, p.campoB, 50));
        h->addStretch(1);
        g->addLayout(h, 1, coluna + 1);
        coluna += 2;
    }
    g->addWidget(new QLabel(s("Palavras Chaves:"), painel), 2, 0);
    auto* memo = new QPlainTextEdit(painel);
    memo->setObjectName(s("memPalavrasChaves"));
    memo->setMaximumHeight(60);
    db::bindMemo(memo, &m_pareceres, s("PalavrasChaves"));
    g->addWidget(memo, 2, 1, 1, 6);
    btnPalavrasChaves = new QPushButton(s("Inserir Palavras Chaves"), painel);
    btnPalavrasChaves->setObjectName(s("btnPalavrasChaves"));
    g->addWidget(btnPalavrasChaves, 2, 7, Qt::AlignTop);
    ui::conecta(btnPalavrasChaves, &QPushButton::clicked, this, [this] { btnPalavrasChavesClick(); });
    return painel;
}

void AbaPareceres::montaTemas(QWidget* pai)
{
    auto* v = qobject_cast<QVBoxLayout*>(pai->layout());
    grpTemas = new QGroupBox(s("Temas"), pai);
    grpTemas->setObjectName(s("grpTemas"));
    auto* gv = new QVBoxLayout(grpTemas);
    m_gradeTemas = new ui_common::Grid(grpTemas);
    m_gradeTemas->setObjectName(s("grdTemas"));
    QList<ui_common::ColunaGrid> colunas;
    for (const NivelTema& n : kNiveis) colunas << ui_common::ColunaGrid{s(n.coluna) + s("_Nome"), s(n.legenda), 150};
    ui_common::bindGrid(m_gradeTemas, &m_temasPasta, colunas);
    m_gradeTemas->setStateProvider([this] { return m_temasPasta.state(); });
    gv->addWidget(m_gradeTemas, 1);

    auto* campos = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        campos->addWidget(new QLabel(s(kNiveis[i].legenda) + s(":"), grpTemas), i / 3 * 2, i % 3);
        auto* combo = new ui_common::ListaRestrita(grpTemas);
        combo->setObjectName(s(kNiveis[i].controle));
        db::bindLookupCombo(combo, &m_temasPasta, s(kNiveis[i].coluna), &m_listasTema[i], s("PT_Id"), s("Nome"));
        if (i == 0) ui_common::pintaControle(combo, ui_common::corObrigatoria());
        // Dropped down: the list offers the children of the choice before it.
        auto visiveis = std::make_shared<QSet<QString>>();
        combo->setPreparo([this, i, visiveis] {
            sincronizaTemas();
            m_emCascata = true;
            if (i == 0) FiltraTemaParecer(m_cascata[0], true, {});
            else FiltraTemasParecer({&m_cascata[0], &m_cascata[1], &m_cascata[2], &m_cascata[3], &m_cascata[4]},
                                    i - 1, false);
            m_emCascata = false;
            visiveis->clear();
            for (const TemaParecer& t : m_cascata[i].visiveis()) visiveis->insert(identidade(t));
        });
        combo->setFiltro([this, i, visiveis](int linha) {
            return linha < m_cascata[i].temas.size() && visiveis->contains(identidade(m_cascata[i].temas.at(linha)));
        });
        m_combosTema[i] = combo;
        auto* limpa = BotaoPequeno(kNiveis[i].limpa, grpTemas, "Limpar Legislação");
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(combo, 1);
        h->addWidget(limpa);
        campos->addLayout(h, i / 3 * 2 + 1, i % 3);
        ui::conecta(limpa, &QPushButton::clicked, this, [this, i] { limpaTema(i); });
    }
    gv->addLayout(campos);
    const BotoesRegistro b = botoesRegistro(grpTemas, gv, "Tema");
    btnInserirTema = b.inserir;
    btnGravarTema = b.gravar;
    btnCancelarTema = b.cancelar;
    btnApagarTema = b.apagar;
    v->addWidget(grpTemas, 1);
    ui::conecta(btnInserirTema, &QPushButton::clicked, this, [this] { btnInserirTemaClick(); });
    ui::conecta(btnGravarTema, &QPushButton::clicked, this, [this] { btnGravarTemaClick(); });
    ui::conecta(btnCancelarTema, &QPushButton::clicked, this, [this] { btnCancelarTemaClick(); });
    ui::conecta(btnApagarTema, &QPushButton::clicked, this, [this] { btnApagarTemaClick(); });
}

// ------------------------------------------------------------------ state

void AbaPareceres::aoMudarEstado()
{
    if (!btnInserirParecer) return;
    const bool aberta = m_pareceres.isActive();
    const bool editando = m_pareceres.isEditing();
    const bool inserindo = m_pareceres.state() == db::DataSetState::Insert;
    btnInserirParecer->setEnabled(aberta && !editando);
    btnApagarParecer->setEnabled(aberta && !editando);
    btnGravarParecer->setEnabled(editando);
    btnCancelarParecer->setEnabled(editando);
    m_grade->setEnabled(!editando);
    if (btnPalavrasChaves) btnPalavrasChaves->setEnabled(aberta);
    if (m_temas) {
        // The batch boxes exist only while an opinion is inserted.
        chkLoteArtigo->setVisible(inserindo);
        chkLoteParagrafo->setVisible(inserindo);
        if (!inserindo) {
            chkLoteArtigo->setChecked(false);
            chkLoteParagrafo->setChecked(false);
            chkLoteArtigo->setEnabled(false);
            chkLoteParagrafo->setEnabled(false);
            grpLote->setVisible(false);
            grpLote->setEnabled(false);
            edtFaixaFinal->clear();
        }
        btnEsferas->setEnabled(inserindo || (aberta && !m_pareceres.isEmpty()));
        if (!inserindo) atualizaEsferas();
    }
}

void AbaPareceres::aoMudarEstadoTemas()
{
    if (!btnInserirTema) return;
    const bool temPasta = !pasta().isEmpty() && m_temasPasta.isActive();
    const bool editando = m_temasPasta.isEditing();
    btnInserirTema->setEnabled(temPasta && !editando);
    btnGravarTema->setEnabled(temPasta && editando);
    btnCancelarTema->setEnabled(temPasta && editando);
    btnApagarTema->setEnabled(temPasta && !editando && !m_temasPasta.isEmpty());
    m_gradeTemas->setEnabled(!editando);
}

QStringList AbaPareceres::esferasExibidas() const
{
    QStringList r;
    if (lstEsferas)
        for (int i = 0; i < lstEsferas->count(); ++i) r << lstEsferas->item(i)->text();
    return r;
}

void AbaPareceres::atualizaEsferas()
{
    if (!m_temas || !lstEsferas || !m_pareceres.isActive()) return;
    const bool inserindo = m_pareceres.state() == db::DataSetState::Insert;
    QStringList temporarias;
    for (const EsferaTemporaria& e : std::as_const(m_esferasTemp)) temporarias << e.nome;
    const QVariant id = m_pareceres.isEmpty() && !inserindo ? QVariant() : m_pareceres.value(s("Id"));
    db::Database db = m_pareceres.database();
    lstEsferas->clear();
    lstEsferas->addItems(PreencheEsferasParecer(db, inserindo, temporarias, id));
}

// ------------------------------------------------------------------ themes

void AbaPareceres::sincronizaTemas()
{
    for (int i = 0; i < 5; ++i) {
        const bool temLinha = m_temasPasta.isActive() && (m_temasPasta.isEditing() || !m_temasPasta.isEmpty());
        m_cascata[i].chave = temLinha ? m_temasPasta.value(s(kNiveis[i].coluna)) : QVariant();
    }
}

void AbaPareceres::aplicaCascata(int indice)
{
    if (m_emCascata) return;
    m_emCascata = true;
    sincronizaTemas();
    FiltraTemasParecer({&m_cascata[0], &m_cascata[1], &m_cascata[2], &m_cascata[3], &m_cascata[4]}, indice, indice == 0);
    m_emCascata = false;
}

void AbaPareceres::limpaTema(int indice)
{
    if (m_combosTema[indice]) m_combosTema[indice]->setCurrentIndex(-1);
    if (!m_temasPasta.isEditing()) return;
    m_temasPasta.setValue(s(kNiveis[indice].coluna), QVariant());
}

void AbaPareceres::btnInserirTemaClick()
{
    const QString folder = pasta();
    if (folder.isEmpty()) return;
    if (!m_temasPasta.isActive()) carrega(folder);
    if (!m_temasPasta.isActive() || m_temasPasta.isEditing()) return;
    m_temasPasta.append();
}

void AbaPareceres::antesGravarTema(db::RecordSet& ds)
{
    if (texto(ds.value(s("Codigo_Comp"))).trimmed().isEmpty()) {
        ui::information(s("Não é possível gravar sem 'Código' da Pasta. Verifique!"));
        throw ui::Abort();
    }
    if (vazioAbapareceres(ds.value(s("PTA_IdRamo")))) {
        ui::information(s("Informe pelo menos o Ramo do cadastro de Temas para realizar a gravação. Verifique!"));
        throw ui::Abort();
    }
}

void AbaPareceres::btnGravarTemaClick()
{
    if (!m_temasPasta.isEditing()) return;
    core::DefineChaveGravacao(m_temasPasta, s("PTA_Id"));
    core::SalvaDataSet(m_temasPasta, s("Rirod_ParecerTemasPastaAssoc"));
}

void AbaPareceres::btnCancelarTemaClick()
{
    if (m_temasPasta.isEditing()) m_temasPasta.cancel();
}

void AbaPareceres::btnApagarTemaClick()
{
    if (!ui::confirm(s("Deseja apagar este Registro?"))) return;
    if (!m_temasPasta.isActive() || m_temasPasta.isEmpty()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    core::ApagaDataSet(m_temasPasta);
}

} // namespace lavrix::folders
