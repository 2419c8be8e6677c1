#include "documents/screens/tfrmreldocword.h"

#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "documents/data/reldocworddados.h"
#include "documents/rules/reldocword.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::documents {

TFrmRelDocWord::TFrmRelDocWord(QWidget* parent) : QDialog(parent), m_pastaTemporaria(QDir::tempPath())
{
    setObjectName(QStringLiteral("TFrmRelDocWord"));
    setWindowTitle(QStringLiteral("Impressão documentos do Word"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Modelo do documento (.docx ou .dotx)"), this));
    auto* linha = new QHBoxLayout;
    edtArquivo = new QLineEdit(this);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->setMinimumWidth(420);
    SpeedButton8 = new QToolButton(this);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setText(QStringLiteral("..."));
    linha->addWidget(edtArquivo, 1);
    linha->addWidget(SpeedButton8);
    v->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    SpbPreview = new QPushButton(QStringLiteral("&Gerar documento"), this);
    SpbPreview->setObjectName(QStringLiteral("SpbPreview"));
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    botoes->addStretch();
    for (QPushButton* b : {SpbPreview, btnOk}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    ui::conecta(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::conecta(SpbPreview, &QPushButton::clicked, this, [this] { SpbPreviewClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { accept(); });
    if (auto* pastas = core::service<core::FormPastas>()) m_pasta = pastas->pastaAtual();
    ui_common::AplicaRegrasTela(this);
}

void TFrmRelDocWord::abreParte(const QString& parte) { m_parte = parte; }

void TFrmRelDocWord::SpeedButton8Click()
{
    const QString arquivo = ui::prompts().openFile(QStringLiteral("Arquivo de transferencia"), QCoreApplication::applicationDirPath(),
                                                   kFiltroRelDocWord);
    if (!arquivo.isEmpty()) edtArquivo->setText(QDir::toNativeSeparators(arquivo));
}

void TFrmRelDocWord::SpbPreviewClick()
{
    const QString modelo = edtArquivo->text().trimmed();
    if (modelo.isEmpty()) {
        ui::information(kAvisoModeloRelDocWord);
        edtArquivo->setFocus();
        return;
    }
    const DadosRelDocWord dados = LeDadosRelDocWord(core::database(), m_parte, m_pasta);
    QString gerado;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        gerado = GeraRelDocWord(QDir::fromNativeSeparators(modelo), dados, QDate::currentDate(), m_pastaTemporaria);
    } catch (const docx::TemplateError& e) {
        QGuiApplication::restoreOverrideCursor();
        ui::error(e.message());
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    ui_common::ExecutaArquivo(gerado);
    ui::information(kAvisoGeradoRelDocWord);
}

} // namespace lavrix::documents
