/*
 * Turns a directory into migration records in two stages. ListaArquivosMigraGed() collects the
 * paths, and EntradasMigraGed() derives one record from each path's file name. The files
 * themselves are not opened, and no state is kept between calls.
 */
#include "integrations/rules/listamigraged.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::integrations {

namespace {

void listaMigraGedEm(const QString& diretorio, bool subdiretorios, QStringList& saida)
{
    const QDir d(diretorio);
    const QFileInfoList itens = d.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
    for (const QFileInfo& i : itens) {
        if (i.isDir()) {
            // Directories reach the `continue` below even when they are not entered, so they are
            // not listed as files. The link test covers directories found on the way, not the
            // starting one.
            if (subdiretorios && !i.isSymLink()) listaMigraGedEm(i.filePath(), true, saida);
            continue;
        }
        // The path is built on `diretorio` as given, so a relative directory yields relative
        // paths.
        saida << d.filePath(i.fileName());
    }
}

// The name without its extension (the text from its last "."); a name
// that only starts with "." keeps it.
QString semExtensaoMigraGed(const QString& nome)
{
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return ponto > 0 ? nome.left(ponto) : nome;
}

} // namespace

const QList<TipoDocMigraGed>& TiposDocMigraGed()
{
    static const QList<TipoDocMigraGed> tipos = {
        {QStringLiteral("Clientes"), QStringLiteral("Clientes")},
        {QStringLiteral("Contratos"), QStringLiteral("Contrato")},
        {QStringLiteral("Contas a pagar/receber"), QStringLiteral("CPR")},
        {QStringLiteral("Fornecedores"), QStringLiteral("Fornecedores")},
        {QStringLiteral("Notas Fiscais"), QStringLiteral("NotaF")},
        {QStringLiteral("Pastas"), QStringLiteral("Pastas")},
        {QStringLiteral("Propostas"), QStringLiteral("Propostas")},
    };
    return tipos;
}

QStringList ListaArquivosMigraGed(const QString& diretorio, bool subdiretorios)
{
    QStringList saida;
    // The blank test matters because QDir takes an empty path as the current directory.
    if (diretorio.trimmed().isEmpty() || !QFileInfo(diretorio).isDir()) return saida;
    listaMigraGedEm(diretorio, subdiretorios, saida);
    return saida;
}

core::TMigra EntradaMigraGed(const QString& caminho, const QString& tabela, bool descricaoNoNome)
{
    QString nome = QFileInfo(caminho).fileName();
    nome.remove(QLatin1Char('\r'));
    core::TMigra m;
    m.tabelaOr = tabela;
    m.caminho = caminho;
    if (descricaoNoNome) {
        QString codigo = nome;
        // The cut comes before the "[" is dropped, since `fecha` is a position in the name with
        // its bracket. "[12.5] Ata.pdf" gives code "12.5" and description "[12.5] Ata"; its code
        // keeps the dot because no extension is cut after a "]". "[123.pdf" gives code "123", and
        // "[] Ata.pdf" an empty one.
        const qsizetype fecha = codigo.indexOf(QLatin1Char(']'));
        if (fecha >= 0) codigo.truncate(fecha);
        if (codigo.startsWith(QLatin1Char('['))) codigo.remove(0, 1);
        // Without a "]" the code is the whole name: its extension goes too.
        m.codigoOr = fecha >= 0 ? codigo : semExtensaoMigraGed(codigo);
        m.descricao = semExtensaoMigraGed(nome);
    } else {
        m.codigoOr = semExtensaoMigraGed(nome);
        m.descricao = kDescricaoMigraGed;
    }
    return m;
}

// Repeated codes are kept: "a/10.pdf" and "b/10.pdf" give two records with code "10".
QList<core::TMigra> EntradasMigraGed(const QStringList& caminhos, const QString& tabela, bool descricaoNoNome)
{
    QList<core::TMigra> lista;
    lista.reserve(caminhos.size());
    for (const QString& c : caminhos) lista << EntradaMigraGed(c, tabela, descricaoNoNome);
    return lista;
}

} // namespace lavrix::integrations
