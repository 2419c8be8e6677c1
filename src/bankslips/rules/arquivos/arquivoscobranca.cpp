#include "bankslips/rules/arquivos/arquivoscobranca.h"

#include "bankslips/rules/arquivos/arquivobanco.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::bankslips {

namespace {

QString nomeLayoutCobranca(LayoutArquivo layout)
{
    return layout == LayoutArquivo::Cnab240 ? QStringLiteral("CNAB 240") : QStringLiteral("CNAB 400");
}

int tamanhoRegistroCobranca(LayoutArquivo layout) { return layout == LayoutArquivo::Cnab240 ? 240 : 400; }

} // namespace

Resultado<QString> GravaRemessaCobranca(const RegrasBanco& regras, const PedidoRemessa& pedido, const QString& pasta)
{
    using R = Resultado<QString>;
    const std::unique_ptr<RemessaBanco> remessa = regras.remessa(pedido.layout);
    if (!remessa)
        return R::falha(QStringLiteral("O banco %1 (%2) não tem arquivo de remessa %3 nesta versão do Lavrix.")
                            .arg(regras.numeroTexto(), regras.nome(), nomeLayoutCobranca(pedido.layout)));
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir())
        return R::falha(QStringLiteral("Diretório onde será salvo o arquivo não existe !"));
    const QString nome = remessa->nomeArquivo(pedido);
    if (nome.isEmpty() || QFileInfo(nome).fileName() != nome || nome.contains(QLatin1Char('\\')))
        return R::falha(QStringLiteral("Arquivo não gerado: o nome de arquivo \"%1\" do banco não é válido.").arg(nome));

    const Resultado<QStringList> registros = remessa->registros(pedido);
    if (!registros) return R::falha(registros.erro());
    return GravaArquivoBanco(QDir(pasta).filePath(nome), tamanhoRegistroCobranca(pedido.layout), *registros);
}

Resultado<Retorno> LeRetornoCobranca(const RegrasBanco& regras, const QString& caminho)
{
    using R = Resultado<Retorno>;
    const QFileInfo arquivo(caminho);
    if (caminho.trimmed().isEmpty() || !arquivo.exists() || arquivo.isDir())
        return R::falha(QStringLiteral("Arquivo de retorno não encontrado: \"%1\".").arg(caminho));
    const Resultado<QStringList> linhas = LeArquivoBanco(caminho);
    if (!linhas) return R::falha(linhas.erro());
    QStringList registros = *linhas;
    while (!registros.isEmpty() && registros.last().trimmed().isEmpty()) registros.removeLast();
    if (registros.isEmpty()) return R::falha(QStringLiteral("O arquivo de retorno \"%1\" está vazio.").arg(caminho));

    const LayoutArquivo layout = registros.first().size() == 400 ? LayoutArquivo::Cnab400 : LayoutArquivo::Cnab240;
    const std::unique_ptr<RetornoBanco> leitor = regras.retorno(layout);
    if (!leitor)
        return R::falha(QStringLiteral("O banco %1 (%2) não tem leitura de arquivo de retorno %3 nesta versão do Lavrix.")
                            .arg(regras.numeroTexto(), regras.nome(), nomeLayoutCobranca(layout)));
    return leitor->le(registros);
}

} // namespace lavrix::bankslips
