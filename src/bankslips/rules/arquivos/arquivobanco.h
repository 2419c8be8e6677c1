#pragma once
// A bank file on disk: its records as ISO-8859-1 lines (the Portuguese
// letters have there the bytes of the code page the banks read), each ended
// by CR LF, the last one too. The file is written under a temporary name in
// its folder and takes its final name only once complete, so a refusal or
// a failure never leaves part of a file under the bank's name, and a file
// already there stays as it was.
#include "bankslips/rules/resultado.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::bankslips {

// Takes the records of a file, one at a time, as its writer builds them.
class SaidaRegistros {
public:
    explicit SaidaRegistros(int tamanho) : m_tamanho(tamanho) {}
    // A record of the file's length; another length is refused (the file is
    // then not written).
    bool escreve(const QString& registro);
    // A record built by the kit: its refusal becomes the file's.
    bool escreve(const Resultado<QString>& registro);
    const QString& erro() const { return m_erro; }
    const QByteArray& conteudo() const { return m_conteudo; }
    int registros() const { return m_registros; }

private:
    int m_tamanho;
    int m_registros = 0;
    QByteArray m_conteudo;
    QString m_erro;
};

// Runs the writer over an output of records of that length, then writes the
// file. The writer answers false (or leaves an error on the output) to
// refuse: nothing is written then. Gives the final path, or the refusal or
// the disk's error.
Resultado<QString> GravaArquivoBanco(const QString& caminho, int tamanho,
                                     const std::function<bool(SaidaRegistros&)>& escritor);
// The same for records already built.
Resultado<QString> GravaArquivoBanco(const QString& caminho, int tamanho, const QStringList& registros);

// The lines of a bank file read as ISO-8859-1, ended by CR LF or LF (a last
// line without its end included, an empty end of file ignored).
Resultado<QStringList> LeArquivoBanco(const QString& caminho);

} // namespace lavrix::bankslips
