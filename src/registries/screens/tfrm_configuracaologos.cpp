/*
 * Lets the user load, preview, save and remove two logos kept in the Rirod_Default_ table, a JPG
 * for the entry page and a BMP for the report page. The page value picks the column, format, label
 * and buttons, so both pages share the same handlers. The insert button, a double click and a drop
 * all lead to insereArquivo(), which changes only the image in memory. gravarClick() then writes
 * that image to the database, while removerClick() clears memory and database together.
 */
#include "registries/screens/tfrm_configuracaologos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

// The name is joined into the SQL text because a column name cannot be a bound parameter; it is
// one of two fixed names.
QString coluna(TFrm_ConfiguracaoLogos::Pagina p)
{
    return p == TFrm_ConfiguracaoLogos::Entrada ? s("LogoEntrada") : s("LogoRelatorio");
}
// Both endings are lower case and four characters long with the dot, as the comparison in
// insereArquivo() requires.
QString terminacao(TFrm_ConfiguracaoLogos::Pagina p)
{
    return p == TFrm_ConfiguracaoLogos::Entrada ? s(".jpg") : s(".bmp");
}
// Names the format explicitly, since image bytes in a buffer have no file extension to tell it by.
const char* formato(TFrm_ConfiguracaoLogos::Pagina p) { return p == TFrm_ConfiguracaoLogos::Entrada ? "JPG" : "BMP"; }

} // namespace

TFrm_ConfiguracaoLogos::TFrm_ConfiguracaoLogos(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Frm_ConfiguracaoLogos"));
    setWindowTitle(s("Configuração de Logo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(617, 420);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    raiz->addWidget(PageControl1);

    // Builds one tab and stores its widgets in the members passed by reference. It returns the
    // tab's layout so that the report page can get its notice and export button underneath.
    auto pagina = [this](Pagina p, const QString& nome, const QString& titulo, QLabel*& img, QPushButton*& insere,
                         QPushButton*& grava, QPushButton*& remove) {
        auto* aba = new QWidget;
        aba->setObjectName(nome);
        auto* l = new QVBoxLayout(aba);
        img = new QLabel(aba);
        img->setObjectName(p == Entrada ? s("imgEntrada") : s("imgRelatorio"));
        img->setAlignment(Qt::AlignCenter);
        img->setMinimumSize(420, 200);
        // Without this the label would receive no drag or drop events for eventFilter() to handle.
        img->setAcceptDrops(true);
        img->installEventFilter(this);
        if (p == Entrada) {
            img->setAutoFillBackground(true);
            QPalette pal = img->palette();
            pal.setColor(QPalette::Window, Qt::white);
            img->setPalette(pal);
        } else {
            img->setFrameShape(QFrame::Box);
        }
        l->addWidget(img, 1);
        auto* botoes = new QHBoxLayout;
        const QString sufixo = p == Entrada ? s("Entrada") : s("Relatorio");
        insere = criaBotao(aba, s("btnInsere") + sufixo, s("Insere"));
        grava = criaBotao(aba, s("btnGravar") + sufixo, s("Gravar"));
        remove = criaBotao(aba, s("btnRemover") + sufixo, s("Remover"));
        // insereArquivo() enables this after a successful load, so a logo merely read from the
        // database does not offer itself for saving.
        grava->setEnabled(false);
        for (QPushButton* b : {insere, grava, remove}) botoes->addWidget(b);
        botoes->addStretch(1);
        l->addLayout(botoes);
        // The page is captured by value because the parameter is gone by the time a click arrives.
        ui::conecta(insere, &QPushButton::clicked, this, [this, p] { insereClick(p); });
        ui::conecta(grava, &QPushButton::clicked, this, [this, p] { gravarClick(p); });
        ui::conecta(remove, &QPushButton::clicked, this, [this, p] { removerClick(p); });
        PageControl1->addTab(aba, titulo);
        return l;
    };
    pagina(Entrada, s("tsEntrada"), s("Logo Acesso Sistema"), imgEntrada, btnInsereEntrada, btnGravarEntrada,
           btnRemoverEntrada);
    QVBoxLayout* rel = pagina(Relatorio, s("tsRelatorio"), s("Logo Relatórios"), imgRelatorio, btnInsereRelatorio,
                              btnGravarRelatorio, btnRemoverRelatorio);
    for (const char* t : {"As imagens de logo salvas no banco de dados, somente serão atualizadas nas máquinas ",
                          "após o primeiro login realizado no Lavrix, sendo necessário um novo acesso para visualizar",
                          "as logos atualizadas no sistema."}) {
        auto* aviso = new QLabel(s(t));
        aviso->setStyleSheet(s("color: #800000;"));
        rel->addWidget(aviso);
    }
    btnExportar = criaBotao(this, s("btnExportar"), s("Exportar (IDL.dll)"));
    rel->addWidget(btnExportar, 0, Qt::AlignLeft);
    btnExportar->hide();
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { exportarClick(); });
    ui_common::AplicaRegrasTela(this);
}

void TFrm_ConfiguracaoLogos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // carregaDoBanco() sets the same flag, so loading before the first show keeps the table from
    // being read again here.
    if (m_carregado) return;
    m_carregado = true;
    ui::executa(this, [this] { carregaDoBanco(); });
}

void TFrm_ConfiguracaoLogos::carregaDoBanco()
{
    m_carregado = true;
    db::Query q = core::database().select(s("SELECT LogoEntrada, LogoRelatorio FROM Rirod_Default_ ORDER BY Id"));
    // The row with the lowest Id supplies both logos; with no row at all both pages stay blank.
    if (!q.next()) return;
    for (Pagina p : {Entrada, Relatorio}) {
        const QByteArray bytes = q.value(coluna(p)).toByteArray();
        m_imagem[p] = QImage();
        // An empty or NULL column just leaves the page blank. The message is for bytes that do not
        // decode in the page's format, and the other page is still loaded.
        if (!bytes.isEmpty() && !m_imagem[p].loadFromData(bytes, formato(p))) {
            m_imagem[p] = QImage();
            ui::information(s("Não foi possível carregar a imagem, a imagem salva pode estar com problemas."));
        }
        mostra(p);
    }
}

void TFrm_ConfiguracaoLogos::mostra(Pagina p)
{
    if (m_imagem[p].isNull()) {
        figura(p)->clear();
        return;
    }
    // Bounding by the image's own size means a logo is shrunk but never enlarged. In a 420x200
    // label an 800x400 image gets a 420x200 box and is drawn at 400x200, while a 100x50 image
    // stays 100x50.
    const QSize area = figura(p)->size().boundedTo(m_imagem[p].size());
    figura(p)->setPixmap(QPixmap::fromImage(m_imagem[p].scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFrm_ConfiguracaoLogos::insereClick(Pagina p)
{
    const QString caminho = ui::prompts().openFile(
        s("Insere"), QString(),
        s("Arquivo do Word (*.doc *.docx);;Planilha do Excel (*.xls *.xlsx);;Arquivo Texto (*.txt *.rtf);;"
          "Todos os arquivos (*)"));
    if (!caminho.isEmpty()) insereArquivo(p, caminho);
}

void TFrm_ConfiguracaoLogos::insereArquivo(Pagina p, const QString& caminho)
{
    // Compares the last four characters of the name: on the entry page "Logo.JPG" passes, while
    // "logo.jpeg" yields "jpeg" and is refused. A refusal leaves the current image as it was.
    if (caminho.right(4).toLower() != terminacao(p)) {
        ui::information(s("Atenção! A imagem de logo deve estar no formato (") + terminacao(p) + s("). Verifique."));
        return;
    }
    QImage img;
    // A file with the right ending that cannot be decoded blanks the preview and disables saving;
    // the logo in the database is not touched.
    if (!img.load(caminho)) {
        m_imagem[p] = QImage();
        mostra(p);
        gravar(p)->setEnabled(false);
        return;
    }
    m_imagem[p] = img;
    mostra(p);
    gravar(p)->setEnabled(true);
}

void TFrm_ConfiguracaoLogos::soltaArquivos(Pagina p, const QMimeData* dados)
{
    // The first local file wins and further ones are ignored. A drop holding only web addresses or
    // plain text leaves this empty and ends in the message.
    QString local;
    if (dados)
        for (const QUrl& u : dados->urls())
            if (u.isLocalFile()) {
                local = u.toLocalFile();
                break;
            }
    if (local.isEmpty()) {
        ui::information(s("Somente um arquivo de cada vez, para inserir multiplos arquivos use o botão \"Inserir "
                          "Arquivos\"."));
        return;
    }
    insereArquivo(p, local);
}

void TFrm_ConfiguracaoLogos::gravarClick(Pagina p)
{
    if (m_imagem[p].isNull()) {
        ui::information(s("Atenção, não existe nenhuma imagem de logo escolhida para gravar no banco de dados, favor "
                          "inserir."));
        return;
    }
    gravar(p)->setEnabled(false);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes into memory first; if that fails the UPDATE is skipped, and both kinds of failure
    // end in the same message.
    bool ok = m_imagem[p].save(&buffer, formato(p));
    if (ok) {
        try {
            // There is no WHERE, so every row receives the logo, including the one
            // carregaDoBanco() reads.
            core::database().exec(s("UPDATE Rirod_Default_ SET ") + coluna(p) + s(" = :b"), {{s("b"), bytes}});
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) ui::information(s("Atenção, não foi possível gravar a imagem no banco de dados."));
}

void TFrm_ConfiguracaoLogos::removerClick(Pagina p)
{
    if (m_imagem[p].isNull()) return;
    m_imagem[p] = QImage();
    mostra(p);
    core::database().exec(s("UPDATE Rirod_Default_ SET ") + coluna(p) + s(" = NULL"));
}

void TFrm_ConfiguracaoLogos::exportarClick()
{
    const QString arquivo = QDir(core::PastaBaseLavrix()).filePath(s("IDL.dll"));
    if (QFile::exists(arquivo)) {
        if (!ui::confirm(s("Deseja substituir o arquivo IDL.dll deste computador?"), QString(), ui::PromptKind::Warning))
            return;
        QFile::remove(arquivo);
    }
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // The format must be named because Qt cannot derive BMP from the .dll ending.
    if (m_imagem[Relatorio].isNull() || !m_imagem[Relatorio].save(arquivo, "BMP"))
        ui::error(s("Erro ao exportar a imagem logo para ID.dll, sem permissão do Windows para gerar gravar o arquivo na "
                    "pasta do sistema."));
}

bool TFrm_ConfiguracaoLogos::eventFilter(QObject* o, QEvent* e)
{
    const Pagina p = o == imgEntrada ? Entrada : Relatorio;
    // Past this check the object is one of the two labels, so the page chosen above matches it.
    if (o != imgEntrada && o != imgRelatorio) return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        ui::executa(this, [this, p] { insereClick(p); });
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // One cast serves both cases because QDragEnterEvent derives from QDragMoveEvent.
        // Accepting is what lets the later drop arrive.
        static_cast<QDragMoveEvent*>(e)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        d->acceptProposedAction();
        // The mime data belongs to the drop event and must be read while that event is still being
        // handled.
        ui::executa(this, [this, p, d] { soltaArquivos(p, d->mimeData()); });
        return true;
    }
    default:
        return QWidget::eventFilter(o, e);
    }
}

} // namespace lavrix::registries
