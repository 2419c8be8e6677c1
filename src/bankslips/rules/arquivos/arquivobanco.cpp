#include "bankslips/rules/arquivos/arquivobanco.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lavrix::bankslips {

bool SaidaRegistros::escreve(const QString& registro)
{
    if (!m_erro.isEmpty()) return false;
    if (registro.size() != m_tamanho) {
        m_erro = QStringLiteral("Arquivo não gerado: o registro %1 tem %2 posições em vez de %3.")
                     .arg(m_registros + 1)
                     .arg(registro.size())
                     .arg(m_tamanho);
        return false;
    }
    m_conteudo += registro.toLatin1();
    m_conteudo += "\r\n";
    ++m_registros;
    return true;
}

bool SaidaRegistros::escreve(const Resultado<QString>& registro)
{
    if (!m_erro.isEmpty()) return false;
    if (!registro.ok()) {
        m_erro = registro.erro();
        return false;
    }
    return escreve(registro.valor());
}

Resultado<QString> GravaArquivoBanco(const QString& caminho, int tamanho,
                                     const std::function<bool(SaidaRegistros&)>& escritor)
{
    SaidaRegistros saida(tamanho);
    const bool aceito = escritor(saida);
    if (!saida.erro().isEmpty()) return Resultado<QString>::falha(saida.erro());
    if (!aceito) return Resultado<QString>::falha(QStringLiteral("Arquivo não gerado."));

    QSaveFile arquivo(caminho);
    const auto falhaDisco = [&caminho](const QString& motivo) {
        return Resultado<QString>::falha(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, motivo));
    };
    if (QFileInfo(caminho).isDir()) return falhaDisco(QStringLiteral("o caminho é uma pasta."));
    if (!arquivo.open(QIODevice::WriteOnly)) return falhaDisco(arquivo.errorString());
    if (arquivo.write(saida.conteudo()) != saida.conteudo().size()) {
        const QString motivo = arquivo.errorString();
        arquivo.cancelWriting();
        return falhaDisco(motivo);
    }
    if (!arquivo.commit()) return falhaDisco(arquivo.errorString());
    return QFileInfo(caminho).absoluteFilePath();
}

Resultado<QString> GravaArquivoBanco(const QString& caminho, int tamanho, const QStringList& registros)
{
    return GravaArquivoBanco(caminho, tamanho, [&registros](SaidaRegistros& saida) {
        for (const QString& r : registros)
            if (!saida.escreve(r)) return false;
        return true;
    });
}

Resultado<QStringList> LeArquivoBanco(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return Resultado<QStringList>::falha(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, arquivo.errorString()));
    const QString texto = QString::fromLatin1(arquivo.readAll());
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linhas;
}

} // namespace lavrix::bankslips
