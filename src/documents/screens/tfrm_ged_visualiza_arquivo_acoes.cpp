// The viewer's actions on the shown document: "Salvar como", printing,
// e-mail, the filter dialog and the way to the folder. Each takes the file
// that is shown (the copy of that document's version).
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo_filtro_pasta.h"
#include "mail/mailhelpers.h"
#include "platform/print/fileprinter.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::documents {

// Offers the shown copy under the document's stored name and copies it to the path the user picks.
// Nothing happens without a selected entry or a shown file, and cancelling the save prompt, which
// gives an empty path, ends it without a message.
void TFrm_GED_Visualiza_Arquivo::SB_Salvar_WordClick()
{
    const EntradaVisualizadorGed* e = entradaSelecionada();
    if (!e || m_exibido.isEmpty()) return;
    QString sugerido = e->nomeArq;
    // A slash or backslash in the stored name would be read as a directory in the suggested path,
    // so "Contrato 10/2.pdf" is offered as "Contrato 10_2.pdf".
    sugerido.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString ext = QFileInfo(m_exibido).suffix();
    // The name takes the extension of the file really copied: "Contrato" with a shown .pdf becomes
    // "Contrato.pdf", "Contrato.PDF" stays as it is because case is ignored, and "Contrato.doc"
    // becomes "Contrato.doc.pdf".
    if (!ext.isEmpty() && QFileInfo(sugerido).suffix().compare(ext, Qt::CaseInsensitive) != 0) sugerido += QLatin1Char('.') + ext;
    const QString destino = ui::prompts().saveFile(QStringLiteral("Salvar como"), QDir::home().filePath(sugerido),
                                                   QStringLiteral("Todos os arquivos (*)"));
    if (destino.isEmpty()) return;
    if (!QFileInfo(QFileInfo(destino).absolutePath()).isDir()) return;
    // An existing file is never written over.
    if (QFileInfo::exists(destino) || !QFile::copy(m_exibido, destino)) {
        ui::warning(QStringLiteral("Erro ao copiar o arquivo !"));
        return;
    }
    // QFile::copy carries the source's permissions over, so a read-only local copy would leave the
    // user a file that can't be changed; these make it writable by its owner and readable by the
    // rest.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ui::information(QStringLiteral("Arquivo salvo com sucesso em : ") + QStringLiteral("\r") + destino);
}

void TFrm_GED_Visualiza_Arquivo::SB_ImprimirClick()
{
    const EntradaVisualizadorGed* e = entradaSelecionada();
    if (!e || m_exibido.isEmpty()) return;
    const ExibicaoGed tipo = ExibicaoPorExtensaoGed(m_exibido);
    if (tipo == ExibicaoGed::Word || tipo == ExibicaoGed::Outro) {
        // Word and other files print from their own program.
        if (ui_common::abreComProgramaPadrao(m_exibido) != ui_common::ResultadoAbertura::Aberto)
            ui::warning(QStringLiteral("Não foi possível abrir o arquivo no seu programa."));
        return;
    }
    const QStringList filas = print::printQueues();
    if (filas.isEmpty()) {
        ui::warning(QStringLiteral("Nenhuma impressora disponível nesta estação."));
        return;
    }
    QStringList botoes = filas;
    // "Cancelar" comes after the queues, so its index equals filas.size(): with two queues, 0 and
    // 1 print and 2 falls out at the range check, as does a negative answer.
    botoes << QStringLiteral("Cancelar");
    const int escolha = ui::prompts().choose(QStringLiteral("Imprimir"),
                                             QStringLiteral("Imprimir \"") + e->nomeArq + QStringLiteral("\" na impressora:"), botoes, 0);
    if (escolha < 0 || escolha >= filas.size()) return;
    QString motivo;
    if (!print::printFile(m_exibido, &motivo, filas[escolha])) ui::warning(motivo);
}

void TFrm_GED_Visualiza_Arquivo::SB_EnviaEmailClick()
{
    const EntradaVisualizadorGed* e = entradaSelecionada();
    if (!e) return;
    // Both the stored name and the file shown must be of a kind mail takes.
    if (!AceitaEmailGed(e->arqNick) || (!m_exibido.isEmpty() && !AceitaEmailGed(m_exibido))) {
        ui::warning(QStringLiteral("Não é possível executar esta ação para este tipo de documento !") + QStringLiteral("\r")
                    + QStringLiteral("Somente arquivos Word e PDF"));
        return;
    }
    // Tested after the kind, so a document of a wrong kind gets its warning even when nothing is
    // shown.
    if (m_exibido.isEmpty()) return;
    ui::information(QStringLiteral("O sistema irá anexar no e-mail o arquivo original, o que se encontra no servidor.")
                    + QStringLiteral("\r") + QStringLiteral("Todas as alterações feitas no documento abaixo não serão anexada no e-mail."));
    mail::EnviaEmailGeral(QString(), AssuntoEmailGed(e->nomeArq), QString(), QString(), {m_exibido}, QStringLiteral("GED"),
                          QString::number(e->idDoc), false, false);
}

void TFrm_GED_Visualiza_Arquivo::SB_Ir_PastaClick()
{
    // abreext may give no window; the viewer closes in either case.
    if (QWidget* w = core::requireService<core::FormPastas>().abreext(CodigoRegistro)) w->show();
    close();
}

void TFrm_GED_Visualiza_Arquivo::SB_Filtro_PastaClick()
{
    if (CodigoRegistro.isEmpty()) {
        ui::warning(QStringLiteral("Nenhuma pasta selecionada !"));
        return;
    }
    // The dialog is modal and calls back into this viewer through its first argument: defineTipos
    // and Listar_Arquivos have already run when exec returns after "Filtrar", so its result is not
    // read.
    TFrm_GED_Visualiza_Arquivo_Filtro_Pasta filtro(this, this);
    filtro.ListarRegistros(QLatin1Char('\'') + CodigoRegistro + QLatin1Char('\''), TabelaOrigem);
    filtro.exec();
}

} // namespace lavrix::documents
