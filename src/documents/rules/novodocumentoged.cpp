/*
 * Prepares a new document in the work folder: the texts of the dialog's questions, the target
 * path, the copy of the model's file and the database row. CaminhoNovoDocumentoGed gives the path
 * without extension, DestinoNovoDocumentoGed completes it, and that target then serves both
 * CopiaModeloGed and InsereNovoDocumentoGed. Neither of these two calls the other, so the caller
 * has to look at the copy's outcome before it inserts the row.
 */
#include "documents/rules/novodocumentoged.h"

#include "documents/rules/insercaoged.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::documents {

QString PerguntaSemModeloGed(const QString& caminhoSemExtensao)
{
    return QStringLiteral("Você não selecionou um modelo de arquivo. Esta operação vai criar o novo arquivo de WORD ") +
           caminhoSemExtensao + QStringLiteral(".doc .Confirma?");
}

QString PerguntaUsaExistenteGed(const QString& caminhoSemExtensao)
{
    return QStringLiteral("o Arquivo ") + caminhoSemExtensao + QStringLiteral(".doc ja existe. Deseja usar este arquivo?");
}

QString PerguntaGeradorExistenteGed(const QString& caminho)
{
    return QStringLiteral("Já existe um arquivo com nome ") + caminho +
           QStringLiteral(", ao prosseguir você apagará o arquivo atual. Deseja prosseguir?");
}

QString CaminhoNovoDocumentoGed(const QString& pastaTrabalho, const QString& nome)
{
    return QDir::toNativeSeparators(pastaTrabalho + QLatin1Char('/') + nome);
}

// A model at "C:\modelos\carta.rtf" makes "C:\ged\oficio" into "C:\ged\oficio.rtf"; without a
// model it becomes "C:\ged\oficio.doc".
QString DestinoNovoDocumentoGed(const QString& caminhoSemExtensao, const std::optional<ModeloGed>& modelo)
{
    if (!modelo) return caminhoSemExtensao + QStringLiteral(".doc");
    const QString& p = modelo->caminho;
    const qsizetype ponto = p.lastIndexOf(QLatin1Char('.'));
    return caminhoSemExtensao + QLatin1Char('.') + (ponto >= 0 ? p.mid(ponto + 1) : QString());
}

bool GeradorDisponivelGed(const QString& area, const QString& nome)
{
    return !nome.isEmpty() && (area == QLatin1String("Pastas") || area == QLatin1String("Agenda"));
}

int InsereNovoDocumentoGed(db::Database& db, const DonoGed& dono, const QString& nome, const QString& destino,
                           const QString& usuario, const QString& unidade, const OpcoesGravacaoGed& opcoes)
{
    DocumentoGed d = NovoDocumentoGed(dono, usuario, unidade, QDateTime::currentDateTime());
    d.descricao = nome;
    d.link = destino;
    d.nome = NomeArquivoDoCaminhoGed(destino);
    d.arqUsuario = usuario;
    d.arqStatus = status_ged::NaoProcessado;
    return InsereDocumentoGed(db, d, opcoes);
}

DesfechoCopiaGed CopiaModeloGed(const ModeloGed& modelo, const QString& destino, const AmbienteCopiaModeloGed& amb)
{
    if (modelo.caminho.isEmpty()) return DesfechoCopiaGed::Falhou;
    DesfechoCopiaGed r = DesfechoCopiaGed::Falhou;
    if (modelo.doArmazem() && amb.webService) {
        const QString baixado = QDir(amb.pastaTrabalho).filePath(modelo.nome);
        // The callback's true is not enough: the file must also be found in the work folder under
        // the model's name, since the copy reads it from there.
        if (!amb.baixa || !amb.baixa(modelo) || !QFileInfo(baixado).isFile()) return DesfechoCopiaGed::Falhou;
        // A download that is the target itself stays as the new file.
        if (QFileInfo(baixado).absoluteFilePath() == QFileInfo(destino).absoluteFilePath()) r = DesfechoCopiaGed::Copiado;
        else {
            r = CopiaArquivoGed(baixado, destino, amb.substitui);
            // The download is removed whatever the copy's outcome was; write permission comes
            // first because Windows does not delete a read-only file.
            QFile::setPermissions(baixado, QFile::permissions(baixado) | QFileDevice::WriteOwner);
            QFile::remove(baixado);
        }
    } else {
        r = CopiaArquivoGed(modelo.caminho, destino, amb.substitui);
    }
    // Permissions change only after a real copy, so a target left in place under another outcome
    // keeps its own.
    if (r == DesfechoCopiaGed::Copiado)
        QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return r;
}

} // namespace lavrix::documents
