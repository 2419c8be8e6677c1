/*
 * Shows one file at a time in a stack of pages chosen by the file's extension. The constructor
 * builds the pages once; mostra empties them through limpa, loads the file into the fitting one
 * and brings it to the front. An empty return means success, and otherwise the error text is
 * returned while the blank page stays in view.
 */
#include "documents/screens/painelexibicaoged.h"

#include "platform/docx/docxtemplate.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lavrix::documents {

PainelExibicaoGed::PainelExibicaoGed(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("pnlExibicao"));
    // The order of the addWidget calls fixes the page numbers: 0 blank, 1 PDF, 2 picture, 3 text,
    // 4 other. limpa and mostra select 0, 2 and 4 by number, so a new page belongs at the end.
    auto* vazio = new QWidget(this);
    vazio->setObjectName(QStringLiteral("pgVazio"));
    addWidget(vazio);

    m_pdf = new QPdfDocument(this);
    m_vistaPdf = new QPdfView(this);
    m_vistaPdf->setObjectName(QStringLiteral("pgPdf"));
    m_vistaPdf->setPageMode(QPdfView::PageMode::MultiPage);
    m_vistaPdf->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_vistaPdf->setDocument(m_pdf);
    addWidget(m_vistaPdf);

    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("pgImagem"));
    rolagem->setAlignment(Qt::AlignCenter);
    m_imagem = new QLabel(rolagem);
    m_imagem->setObjectName(QStringLiteral("lblImagem"));
    rolagem->setWidget(m_imagem);
    rolagem->setWidgetResizable(true);
    m_imagem->setAlignment(Qt::AlignCenter);
    addWidget(rolagem);

    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("pgTexto"));
    m_texto->setReadOnly(true);
    addWidget(m_texto);

    auto* outro = new QWidget(this);
    outro->setObjectName(QStringLiteral("pgOutro"));
    auto* lo = new QVBoxLayout(outro);
    lo->addStretch();
    m_nomeOutro = new QLabel(outro);
    m_nomeOutro->setObjectName(QStringLiteral("lblArquivoOutro"));
    m_nomeOutro->setAlignment(Qt::AlignCenter);
    m_nomeOutro->setWordWrap(true);
    lo->addWidget(m_nomeOutro);
    m_abrir = new QPushButton(QStringLiteral("Abrir no programa do arquivo"), outro);
    m_abrir->setObjectName(QStringLiteral("btnAbrirPrograma"));
    lo->addWidget(m_abrir, 0, Qt::AlignHCenter);
    lo->addStretch();
    addWidget(outro);
    ui::conecta(m_abrir, &QPushButton::clicked, this, [this] {
        // The path is read at the click, so the button follows whichever file is current.
        if (m_arquivo.isEmpty()) return;
        if (ui_common::abreComProgramaPadrao(m_arquivo) != ui_common::ResultadoAbertura::Aberto)
            ui::warning(QStringLiteral("Não foi possível abrir o arquivo no seu programa."));
    });
}

void PainelExibicaoGed::limpa()
{
    // Closing the document drops the PDF loaded before, even when the next file is of another
    // kind.
    m_pdf->close();
    m_imagem->clear();
    m_texto->clear();
    m_nomeOutro->clear();
    m_arquivo.clear();
    m_exibicao = ExibicaoGed::Outro;
    setCurrentIndex(0);
}

QString PainelExibicaoGed::mostra(const QString& caminho)
{
    // Clearing first means a failed load cannot leave the previous file on view. The path is
    // stored before loading, so arquivo() names the file even after an error.
    limpa();
    m_arquivo = caminho;
    m_exibicao = ExibicaoPorExtensaoGed(caminho);
    switch (m_exibicao) {
    case ExibicaoGed::Pdf: {
        if (m_pdf->load(caminho) != QPdfDocument::Error::None) return QStringLiteral("o PDF não pôde ser lido.");
        setCurrentWidget(m_vistaPdf);
        return {};
    }
    case ExibicaoGed::Imagem: {
        QImageReader leitor(caminho);
        // The content decides the format, so a PNG named ".jpg" still opens. The transform below
        // applies the orientation stored in the picture.
        leitor.setDecideFormatFromContent(true);
        leitor.setAutoTransform(true);
        const QImage img = leitor.read();
        if (img.isNull()) return leitor.errorString();
        m_imagem->setPixmap(QPixmap::fromImage(img));
        setCurrentIndex(2);
        return {};
    }
    case ExibicaoGed::Texto:
    case ExibicaoGed::Mensagem: {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) return f.errorString();
        // At most 32 MB (33,554,432 bytes) are read; the rest of a larger file is not shown.
        const QByteArray bytes = f.read(32 * 1024 * 1024);
        // Plain text is taken as UTF-8, and bytes that are not valid in it appear as replacement
        // characters.
        m_texto->setPlainText(m_exibicao == ExibicaoGed::Mensagem ? TextoMensagemGed(bytes) : QString::fromUtf8(bytes));
        setCurrentWidget(m_texto);
        return {};
    }
    case ExibicaoGed::Word: {
        try {
            m_texto->setPlainText(docx::plainText(caminho));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        setCurrentWidget(m_texto);
        return {};
    }
    case ExibicaoGed::Outro:
        break;
    }
    // An unsupported kind is no error: the page with the name and the button is shown and the
    // return is empty.
    m_nomeOutro->setText(QStringLiteral("Este tipo de arquivo não é exibido aqui:\n") + QFileInfo(caminho).fileName());
    setCurrentIndex(4);
    return {};
}

} // namespace lavrix::documents
