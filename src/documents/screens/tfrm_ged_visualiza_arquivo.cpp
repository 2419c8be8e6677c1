/*
 * Shows the documents of one record as a tree beside a viewing panel. inicia passes the record's
 * key to Listar_Arquivos, which queries the documents under the user's security conditions, builds
 * m_arvore and has montaArvore mirror it in the widget. Clicks, double clicks, reload and the
 * previous and next buttons lead to GetTreeList, which gets a local path from copiaLocal and
 * displays it. A node's index in m_arvore.nos ties everything together: it is also its position in
 * m_itens and the number kept in the item's user data, so the three must be rebuilt together.
 */
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"

#include "ui_common/telas.h"

#include "core/routines/log.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/screens/painelexibicaoged.h"
#include "documents/webservice/u_ged_ws.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

QPushButton* botaoVis(const QString& texto, const char* nome, QWidget* pai, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

// Nodes above document level get a folder icon, open or closed. A document's icon follows the
// extension of arqNick in lower case, so "Contrato.DOCX" gives x-office-document; a null entry or
// unknown extension gives the plain text icon. The style's file icon stands in when the icon theme
// lacks the name.
QIcon iconeNoVis(const NoVisualizadorGed& n, const EntradaVisualizadorGed* e, bool aberto)
{
    QStyle* st = QApplication::style();
    if (n.nivel != NivelNoGed::Documento) return st->standardIcon(aberto ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    const QString ext = e ? QFileInfo(e->arqNick).suffix().toLower() : QString();
    const char* tema = "text-x-generic";
    if (ext == QLatin1String("doc") || ext == QLatin1String("docx")) tema = "x-office-document";
    else if (ext == QLatin1String("msg") || ext == QLatin1String("eml")) tema = "mail-message";
    else if (ext == QLatin1String("pdf")) tema = "application-pdf";
    else if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("png") || ext == QLatin1String("jpeg"))
        tema = "image-x-generic";
    return QIcon::fromTheme(QString::fromLatin1(tema), st->standardIcon(QStyle::SP_FileIcon));
}

} // namespace

TFrm_GED_Visualiza_Arquivo::TFrm_GED_Visualiza_Arquivo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrm_GED_Visualiza_Arquivo"));
    setWindowTitle(QStringLiteral("Visualizador de Documentos"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The type filter must be loaded before the first listing, since Listar_Arquivos turns m_tipos
    // into a query condition.
    m_tipos = LeTiposVisualizadorGed();
    montaTela();
    resize(1100, 700);
}

void TFrm_GED_Visualiza_Arquivo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the window again after it was hidden keeps the size and place the user gave it; only
    // the first show positions it.
    if (std::exchange(m_posicionada, true)) return;
    // As large as the screen allows, the main window's menu still in view.
    ui_common::ocupaAreaAbaixoDoMenu(this);
}

TFrm_GED_Visualiza_Arquivo::~TFrm_GED_Visualiza_Arquivo() = default;

void TFrm_GED_Visualiza_Arquivo::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("Splitter"));
    raiz->addWidget(divisor);

    m_painelArvore = new QWidget(divisor);
    m_painelArvore->setObjectName(QStringLiteral("pnlArvore"));
    auto* la = new QVBoxLayout(m_painelArvore);
    la->setContentsMargins(0, 0, 0, 0);
    auto* topoArvore = new QHBoxLayout;
    SB_Filtro_Pasta = botaoVis(QStringLiteral("Filtrar Pastas"), "SB_Filtro_Pasta", m_painelArvore);
    auto* abrirArvore = botaoVis(QStringLiteral("Abrir toda a árvore"), "SB_AbrirArvoreToda", m_painelArvore);
    topoArvore->addWidget(SB_Filtro_Pasta);
    topoArvore->addWidget(abrirArvore);
    topoArvore->addStretch();
    la->addLayout(topoArvore);
    TreeView = new QTreeWidget(m_painelArvore);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView->setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; } "
                                           "QTreeWidget::item:selected { background: #0000c0; color: white; }"));
    la->addWidget(TreeView);
    auto* baseArvore = new QHBoxLayout;
    SB_Volta_GED = botaoVis(QStringLiteral("Voltar para o GED"), "SB_Volta_GED", m_painelArvore);
    SB_Ir_Pasta = botaoVis(QStringLiteral("Ir para a Pasta"), "SB_Ir_Pasta", m_painelArvore);
    baseArvore->addWidget(SB_Volta_GED);
    baseArvore->addWidget(SB_Ir_Pasta);
    la->addLayout(baseArvore);

    auto* vista = new QWidget(divisor);
    vista->setObjectName(QStringLiteral("pnlVisualizacao"));
    auto* lv = new QVBoxLayout(vista);
    lv->setContentsMargins(0, 0, 0, 0);
    m_barraDoc = new QWidget(vista);
    m_barraDoc->setObjectName(QStringLiteral("pnlFerramentasDoc"));
    m_barraDoc->setAutoFillBackground(true);
    auto* lb = new QHBoxLayout(m_barraDoc);
    lb->setContentsMargins(2, 2, 2, 2);
    auto* expandir = botaoVis(QStringLiteral("Expandir"), "SB_Expandir", m_barraDoc, QStringLiteral("Mostrar ou esconder a árvore"));
    auto* recarregar = botaoVis(QStringLiteral("Recarregar documento"), "SB_Recarregar", m_barraDoc);
    auto* email = botaoVis(QStringLiteral("Enviar documento por e-mail"), "SB_EnviaEmail", m_barraDoc);
    auto* salvar = botaoVis(QStringLiteral("Salvar como"), "SB_Salvar_Word", m_barraDoc);
    auto* imprimir = botaoVis(QStringLiteral("Imprimir documento Word"), "SB_Imprimir", m_barraDoc);
    auto* anterior = botaoVis(QStringLiteral("Anterior"), "SB_Voltar_Doc", m_barraDoc);
    auto* proximo = botaoVis(QStringLiteral("Próximo"), "SB_Proximo_Doc", m_barraDoc);
    edtNomeArquivo = new QLineEdit(m_barraDoc);
    edtNomeArquivo->setObjectName(QStringLiteral("edtNomeArquivo"));
    edtNomeArquivo->setReadOnly(true);
    for (QWidget* w : {static_cast<QWidget*>(expandir), static_cast<QWidget*>(recarregar), static_cast<QWidget*>(email),
                       static_cast<QWidget*>(salvar), static_cast<QWidget*>(imprimir), static_cast<QWidget*>(anterior),
                       static_cast<QWidget*>(proximo)})
        lb->addWidget(w);
    lb->addStretch();
    edtNomeArquivo->setMinimumWidth(220);
    lb->addWidget(edtNomeArquivo, 2);
    lv->addWidget(m_barraDoc);
    m_exibicao = new PainelExibicaoGed(vista);
    lv->addWidget(m_exibicao, 1);
    auto* baseDoc = new QHBoxLayout;
    // The second set of buttons repeats the top bar below the document. Both Expandir buttons sit
    // outside the tree panel, so they stay reachable while that panel is hidden.
    auto* expandir2 = botaoVis(QStringLiteral("Expandir"), "SB_Expandir2", vista, QStringLiteral("Mostrar ou esconder a árvore"));
    auto* anterior2 = botaoVis(QStringLiteral("Anterior"), "SB_Voltar_Doc2", vista);
    auto* proximo2 = botaoVis(QStringLiteral("Próximo"), "SB_Proximo_Doc2", vista);
    lblInformacao = new QLabel(vista);
    lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    baseDoc->addWidget(expandir2);
    baseDoc->addWidget(anterior2);
    baseDoc->addWidget(proximo2);
    baseDoc->addWidget(lblInformacao, 1);
    lv->addLayout(baseDoc);
    // Extra width is shared 1 to 3: when the window grows by 400 pixels, about 100 go to the tree
    // and 300 to the document.
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({320, 900});

    m_menuArvore = new QMenu(this);
    QAction* expPasta = m_menuArvore->addAction(QStringLiteral("Expandir Pasta"));
    expPasta->setObjectName(QStringLiteral("ExpandirPasta1"));
    QAction* expTudo = m_menuArvore->addAction(QStringLiteral("Expandir todo conteúdo da pasta"));
    expTudo->setObjectName(QStringLiteral("Expandirtodocontedodapasta1"));

    ui::conecta(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i, int) { clicaNo(i); });
    ui::conecta(TreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i, int) {
        // A double click reloads the document that was loaded last. m_ultimoNo is -1 until a
        // document has been requested, and GetTreeList does not set it for nodes without an entry,
        // so folders merely expand or collapse.
        if (i && i->data(0, Qt::UserRole).toInt() == m_ultimoNo && m_ultimoNo >= 0) GetTreeList(m_ultimoNo);
    });
    // The range test guards against an index that no longer fits m_arvore, as the items are
    // replaced after the tree data.
    auto atualizaIcone = [this](QTreeWidgetItem* i) {
        const int no = i->data(0, Qt::UserRole).toInt();
        if (no >= 0 && no < m_arvore.nos.size()) i->setIcon(0, iconeNoVis(m_arvore.nos[no], nullptr, i->isExpanded()));
    };
    connect(TreeView, &QTreeWidget::itemExpanded, this, atualizaIcone);
    connect(TreeView, &QTreeWidget::itemCollapsed, this, atualizaIcone);
    ui::conecta(TreeView, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { m_menuArvore->popup(TreeView->viewport()->mapToGlobal(p)); });
    ui::conecta(expPasta, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem* i = TreeView->currentItem()) i->setExpanded(true);
    });
    ui::conecta(expTudo, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem* i = TreeView->currentItem()) TreeView->expandRecursively(TreeView->indexFromItem(i));
    });
    ui::conecta(SB_Filtro_Pasta, &QPushButton::clicked, this, [this] { SB_Filtro_PastaClick(); });
    ui::conecta(abrirArvore, &QPushButton::clicked, this, [this] { SB_AbrirArvoreTodaClick(); });
    ui::conecta(SB_Volta_GED, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(SB_Ir_Pasta, &QPushButton::clicked, this, [this] { SB_Ir_PastaClick(); });
    for (QPushButton* b : {expandir, expandir2}) ui::conecta(b, &QPushButton::clicked, this, [this] { SB_ExpandirClick(); });
    // Goes straight to GetTreeList, past the test in clicaNo that ignores the node already loaded.
    // copiaLocal may still answer with a kept copy of matching size.
    ui::conecta(recarregar, &QPushButton::clicked, this, [this] {
        const int no = noSelecionado();
        if (no >= 0 && m_arvore.nos[no].nivel == NivelNoGed::Documento) GetTreeList(no);
    });
    for (QPushButton* b : {anterior, anterior2}) ui::conecta(b, &QPushButton::clicked, this, [this] { passo(false); });
    for (QPushButton* b : {proximo, proximo2}) ui::conecta(b, &QPushButton::clicked, this, [this] { passo(true); });
    ui::conecta(salvar, &QPushButton::clicked, this, [this] { SB_Salvar_WordClick(); });
    ui::conecta(imprimir, &QPushButton::clicked, this, [this] { SB_ImprimirClick(); });
    ui::conecta(email, &QPushButton::clicked, this, [this] { SB_EnviaEmailClick(); });
}

void TFrm_GED_Visualiza_Arquivo::inicia(const QString& modulo, const QString& chave)
{
    CodigoRegistro = chave;
    const bool pastas = modulo == QLatin1String("Pastas");
    SB_Ir_Pasta->setToolTip(QStringLiteral("Ir para a pasta ( ") + chave + QStringLiteral(" )"));
    // A folder key is text and travels as a quoted SQL literal with inner quotes doubled: 12'A
    // becomes '12''A'. Keys of other modules go as they are, with vinculadas at 0.
    Listar_Arquivos(pastas ? QLatin1Char('\'') + QString(chave).replace(QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'')
                           : chave,
                    pastas ? 1 : 0, modulo);
}

// Can be called again to refresh the list: it replaces m_arvore, rebuilds the items and empties
// the panel and labels, so nothing of the previous listing stays visible. Outside "Pastas" the
// labels change and the go to folder button is hidden.
void TFrm_GED_Visualiza_Arquivo::Listar_Arquivos(const QString& codigos, int vinculadas, const QString& tabela)
{
    const ParametrosGed par = LeParametrosGed();
    m_webService = par.webService;
    const bool pastas = tabela == QLatin1String("Pastas");
    if (!pastas) {
        SB_Filtro_Pasta->setText(QStringLiteral("Filtrar"));
        SB_Filtro_Pasta->setToolTip(QStringLiteral("Filtrar tipos de arquivos"));
        SB_Ir_Pasta->hide();
        SB_Volta_GED->setText(QStringLiteral("Voltar"));
    }
    TabelaOrigem = tabela;
    ui::MostraMensagem(QStringLiteral("AGUARDE, CARREGANDO OS ARQUIVOS DO GED......"), 99);
    // The wait window closes on every path, a failing query included.
    const auto fecha = qScopeGuard([] { ui::FechaMensagem(QStringLiteral("Fechando......")); });
    if (par.controleSeguranca) core::IniciaListaTipoGED();
    CriteriosVisualizadorGed c;
    c.tabela = tabela;
    c.codigos = CodigosVisualizadorGed(codigos, pastas);
    c.vinculadas = vinculadas == 1;
    db::SqlCondition seguranca = core::RetornaSegurancaSQLGED(core::session().userCode, QStringLiteral("G"));
    // The access condition by document type is a fallback, used when security control is on and
    // the user has no record condition. Whichever applies is then combined with the type filter,
    // so neither replaces the other.
    if (seguranca.isEmpty() && par.controleSeguranca) seguranca = core::WhereTipoGEDAcesso(QStringLiteral("G"));
    c.condicoes = seguranca && CondicaoTiposVisualizadorGed(m_tipos);
    const QList<LinhaVisualizadorGed> linhas = ListaDocumentosVisualizador(core::database(), c);
    const bool ws = m_webService;
    // The size comes from the source that will deliver the file: the web service by id and
    // version, or the stored file by its link. In web service mode copiaLocal later compares it
    // with the local copy.
    m_arvore = MontaArvoreVisualizadorGed(linhas, pastas, tabela, [ws](const LinhaVisualizadorGed& l) -> qint64 {
        return ws ? RetornaTamanhoArquivoGED(l.idDoc, l.arqVersao) : TamanhoArquivoGuardadoGed(l.link);
    });
    montaArvore();
    limpaExibicao();
    edtNomeArquivo->clear();
    lblInformacao->clear();
}

// Relies on each parent coming before its children in m_arvore.nos, because m_itens[n.pai] must
// already exist. With parents -1, 0, 0 the first node becomes a root and the next two its
// children. Clearing the widget deletes the items, so the pointers in m_itens are dropped along
// with them.
void TFrm_GED_Visualiza_Arquivo::montaArvore()
{
    TreeView->clear();
    m_itens.clear();
    m_ultimoNo = -1;
    for (int i = 0; i < m_arvore.nos.size(); ++i) {
        const NoVisualizadorGed& n = m_arvore.nos[i];
        auto* item = n.pai < 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(m_itens[n.pai]);
        item->setText(0, n.texto);
        item->setData(0, Qt::UserRole, i);
        item->setIcon(0, iconeNoVis(n, n.entrada >= 0 ? &m_arvore.entradas[n.entrada] : nullptr, false));
        m_itens << item;
    }
    // Nodes with children are bold.
    for (QTreeWidgetItem* item : m_itens)
        if (item->childCount() > 0) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
}

QTreeWidgetItem* TFrm_GED_Visualiza_Arquivo::itemDoNo(int no) const { return no >= 0 && no < m_itens.size() ? m_itens[no] : nullptr; }

int TFrm_GED_Visualiza_Arquivo::noSelecionado() const
{
    const QTreeWidgetItem* i = TreeView->currentItem();
    return i ? i->data(0, Qt::UserRole).toInt() : -1;
}

// The pointer leads into m_arvore and is valid until the next listing replaces it. It is null when
// nothing is selected or the node has no entry, as with a folder.
const EntradaVisualizadorGed* TFrm_GED_Visualiza_Arquivo::entradaSelecionada() const
{
    const int no = noSelecionado();
    if (no < 0 || m_arvore.nos[no].entrada < 0) return nullptr;
    return &m_arvore.entradas[m_arvore.nos[no].entrada];
}

void TFrm_GED_Visualiza_Arquivo::limpaExibicao()
{
    m_exibicao->limpa();
    m_exibido.clear();
}

// A node that is not a document just empties the panel. A document is loaded unless it is the one
// requested last, so repeated clicks do not fetch it again.
void TFrm_GED_Visualiza_Arquivo::clicaNo(QTreeWidgetItem* item)
{
    if (!item || m_arvore.nos.isEmpty()) return;
    const int no = item->data(0, Qt::UserRole).toInt();
    if (m_arvore.nos[no].nivel != NivelNoGed::Documento) {
        limpaExibicao();
        return;
    }
    if (no == m_ultimoNo) return;
    GetTreeList(no);
}

void TFrm_GED_Visualiza_Arquivo::selecionaNo(int no)
{
    if (QTreeWidgetItem* i = itemDoNo(no)) {
        TreeView->clearSelection();
        TreeView->setCurrentItem(i);
        i->setSelected(true);
    }
}

void TFrm_GED_Visualiza_Arquivo::passo(bool frente)
{
    const int no = noSelecionado();
    if (no < 0) return;
    // A negative result means there is no document in that direction; the selection and the
    // display then stay as they are.
    const int destino = ProximoDocumentoGed(m_arvore, no, frente);
    if (destino < 0) return;
    if (m_arvore.nos[no + (frente ? 1 : -1)].nivel != NivelNoGed::Documento) limpaExibicao();
    selecionaNo(destino);
    // Selecting an item from code does not emit itemClicked, so the document has to be loaded
    // explicitly.
    GetTreeList(destino);
}

// Returns the path to display, or an empty one on failure. erro is filled when the stored file is
// missing; a failed download leaves it empty, and GetTreeList then notices the empty path and
// gives its own message.
QString TFrm_GED_Visualiza_Arquivo::copiaLocal(const EntradaVisualizadorGed& e, int& estado, QString& erro)
{
    // estado: 0 a fresh copy, 1 the kept copy of that size, 2 the stored file itself.
    estado = 0;
    const QString nome = NomeCopiaVisualizacaoGed(e.idDoc, e.arqVersao, e.link.isEmpty() ? e.arqNick : e.link);
    if (m_webService) {
        const ConfiguracaoGed cfg = LeConfiguracaoGed();
        // With the prefix the name carries the time to the second, such as TMP240131093005, so an
        // earlier copy is normally not found and the file is fetched again. Without it the name is
        // stable and a kept copy can be reused.
        const QString prefixo = LeParametrosGed().prefixoNome
                                    ? QStringLiteral("TMP") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss"))
                                    : QString();
        QDir().mkpath(cfg.pathWorkPlace);
        const QString destino = QDir(cfg.pathWorkPlace).filePath(prefixo + nome);
        const QFileInfo fi(destino);
        // An unknown or zero size never counts as a match, so such a document is downloaded again.
        if (fi.exists() && e.tamanho > 0 && fi.size() == e.tamanho) {
            estado = 1;
            return destino;
        }
        if (fi.exists()) {
            // An earlier download was left read-only by the end of this branch, and some platforms
            // refuse to delete a read-only file, so write permission is restored first.
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(destino);
        }
        if (!RecebeArquivoGED(e.idDoc, e.arqVersao, e.arqNick, false, destino)) return {};
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return destino;
    }
    if (e.link.isEmpty() || !QFileInfo(e.link).isFile()) {
        erro = QStringLiteral("Arquivo não foi encontrado no servidor !");
        return {};
    }
    const QString pasta = QDir(core::PastaTemp()).filePath(QStringLiteral("Temp_Ged_LavrixVisualizacao"));
    QDir().mkpath(pasta);
    const QString copia = QDir(pasta).filePath(nome);
    const QFileInfo fi(copia);
    // Here the size is read from the stored file at this moment, not taken from the size in the
    // tree entry.
    const qint64 tamanho = QFileInfo(e.link).size();
    if (fi.exists() && fi.size() == tamanho) {
        estado = 1;
        return copia;
    }
    if (fi.exists()) {
        // QFile::copy carries the permissions of the source over to the copy, so this one may be
        // read-only too. It must go first because QFile::copy does not overwrite an existing file.
        QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(copia);
    }
    if (QFile::copy(e.link, copia)) return copia;
    // When the copy cannot be made, a full disk for example, the document is still shown, directly
    // from the store.
    estado = 2;
    return e.link;
}

// Loads the document of a node and returns the path shown, empty when the node has no entry or no
// file could be had. The old display is cleared before the new file is sought, so a failure never
// leaves the previous document under the new name.
QString TFrm_GED_Visualiza_Arquivo::GetTreeList(int no)
{
    if (no < 0 || no >= m_arvore.nos.size() || m_arvore.nos[no].entrada < 0) return {};
    const NoVisualizadorGed& n = m_arvore.nos[no];
    // A copy of the entry, unlike n, which refers into m_arvore.
    const EntradaVisualizadorGed e = m_arvore.entradas[n.entrada];
    edtNomeArquivo->setText(n.texto);
    limpaExibicao();
    m_ultimoNo = no;
    lblInformacao->setText(QStringLiteral("  ARQUIVO GUARDADO NO GED POR  ") + e.responsavel + QStringLiteral("  NO DIA  ")
                           + e.dataGed.toString(QStringLiteral("dd/MM/yyyy")));
    QString caminho;
    int estado = 0;
    try {
        QString erro;
        caminho = copiaLocal(e, estado, erro);
        if (!erro.isEmpty()) {
            edtNomeArquivo->clear();
            ui::warning(erro);
            return {};
        }
    } catch (const std::exception& ex) {
        edtNomeArquivo->clear();
        limpaExibicao();
        ui::warning(QStringLiteral("Erro : ") + QString::fromUtf8(ex.what()));
        return {};
    }
    // Indexed by estado, so its order must follow the values set in copiaLocal: 0 the button
    // colour, 1 white for a kept copy, 2 the light colour for the stored file itself. The selector
    // names the bar, which keeps the background off its buttons.
    static const char* const cores[] = {"palette(button)", "white", "palette(light)"};
    m_barraDoc->setStyleSheet(QStringLiteral("#pnlFerramentasDoc { background: %1; }").arg(QLatin1String(cores[estado])));
    m_barraDoc->setProperty("estadoCopia", estado);
    edtNomeArquivo->setText(n.texto + QStringLiteral("   "));
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) {
        ui::warning(QStringLiteral("Arquivo não encontrado no servidor !"));
        return {};
    }
    // The wait window opens after the checks above, so their warnings never appear together with
    // it.
    ui::MostraMensagem(QStringLiteral("AGUARDE, CARREGANDO O DOCUMENTO......."), 99);
    const auto fecha = qScopeGuard([] { ui::FechaMensagem(QStringLiteral("Fechando......")); });
    // Set only when the file exists; limpaExibicao empties it again. A display error is logged
    // rather than reported, and the path is still returned since the file itself is there.
    m_exibido = caminho;
    const QString falha = m_exibicao->mostra(caminho);
    if (!falha.isEmpty()) core::GravaLog(QString(), QString(), QStringLiteral("Erro ao visualizar documento : ") + falha);
    return caminho;
}

// Works as a switch: one expanded node anywhere is enough to collapse the whole tree, and only a
// fully collapsed tree is expanded.
void TFrm_GED_Visualiza_Arquivo::SB_AbrirArvoreTodaClick()
{
    bool algum = false;
    for (QTreeWidgetItem* i : m_itens)
        if (i->isExpanded()) algum = true;
    if (algum) TreeView->collapseAll();
    else TreeView->expandAll();
}

void TFrm_GED_Visualiza_Arquivo::SB_ExpandirClick()
{
    m_painelArvore->setVisible(!m_painelArvore->isVisible());
}

void TFrm_GED_Visualiza_Arquivo::keyPressEvent(QKeyEvent* e)
{
    // Escape takes the same route as the button that returns to the caller, close(); other keys
    // keep the dialog's usual handling.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace lavrix::documents
