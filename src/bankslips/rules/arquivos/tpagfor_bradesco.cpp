#include "bankslips/rules/arquivos/tpagfor_bradesco.h"

#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/arquivobanco.h"

#include <QFileInfo>

namespace lavrix::bankslips {

TPagFor_Bradesco::TPagFor_Bradesco(QList<OcorrenciaPagFor> ocorrencias, const core::Clock& relogio)
    : m_relogio(relogio),
      m_ocorrencias(std::move(ocorrencias)),
      m_remessaHeader(relogio),
      m_remessaTransacao(relogio)
{
}

QList<OcorrenciaPagFor> TPagFor_Bradesco::CarregaOcorrencias(db::Database& db)
{
    return LeOcorrenciasPagFor(db, QStringLiteral("237"));
}

QString TPagFor_Bradesco::NomeArquivoRemessa(int sequencia) const
{
    // Two places: the hundredth file of a day takes the first one's name,
    // and the overwrite question stops it.
    const QString seq = QString::number(std::max(sequencia, 0)).rightJustified(2, QLatin1Char('0')).right(2);
    return QStringLiteral("PG") + m_relogio.now().date().toString(QStringLiteral("ddMM")) + seq +
           QStringLiteral(".REM");
}

QString TPagFor_Bradesco::DescricaoRejeicao(const QStringList& codigos) const
{
    QString descricao;
    for (const QString& c : codigos)
        for (const OcorrenciaPagFor& o : m_ocorrencias)
            if (o.codigoOcorrencia == c && o.numeroTipo == QLatin1String("1")) descricao = o.descricao;
    return descricao;
}

QString TPagFor_Bradesco::ValidaRetorno(const QString& arquivo, const QString& inscricao,
                                        const QString& codigoComunicacao)
{
    m_quantidadeLinhas = 0;
    const QFileInfo info(arquivo);
    if (!info.exists() || !info.isFile()) return QStringLiteral("Arquivo não encontrado!");
    const QString sufixo = info.suffix();
    if (sufixo != QLatin1String("RET") && sufixo != QLatin1String("ret"))
        return QStringLiteral("Arquivo inválido: Extesão do arquivo deve ser .RET.");
    const Resultado<QStringList> lidas = LeArquivoBanco(arquivo);
    if (!lidas) return lidas.erro();
    const QStringList& linhas = *lidas;
    const QString primeira = linhas.value(0);
    m_quantidadeLinhas = 1;
    if (primeira.size() != TamanhoRegistroPagFor || primeira[0] != QLatin1Char('0') ||
        primeira[TamanhoRegistroPagFor - 1] != QLatin1Char('1'))
        return QStringLiteral("Arquivo inválido: Formato de Arquivo inválido.");
    m_retornoHeader.Le(primeira);
    if (m_retornoHeader.inscricao() != inscricao) return QStringLiteral("Arquivo inválido: CNPJ de Pagador diferente.");
    const Resultado<QString> codigo = TPagForUtil::FormataNumerico(codigoComunicacao, 8);
    if (!codigo || *codigo != m_retornoHeader.codigoComunicacao())
        return QStringLiteral("Arquivo inválido: Código de Comunicação diferente.");
    for (int i = 1; i < linhas.size(); ++i) {
        ++m_quantidadeLinhas;
        const QString& linha = linhas[i];
        if (TRetornoTransacao::TipoRegistro(linha) == QLatin1String("1") &&
            m_retornoTransacao.LeNivelInformacao(linha) == 1)
            return QStringLiteral("Arquivo inválido, linha de número %1: %2")
                .arg(m_quantidadeLinhas - 1)
                .arg(DescricaoRejeicao(m_retornoTransacao.LeOcorrencias(linha)));
    }
    if (m_quantidadeLinhas < 3) return QStringLiteral("Arquivo inválido: Número de registros igual a ZERO.");
    return QStringLiteral("OK");
}

} // namespace lavrix::bankslips
