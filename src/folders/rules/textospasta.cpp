#include "folders/rules/textospasta.h"

namespace lavrix::folders {

QString textoEmUmaLinha(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString poloPorExtenso(const QVariant& polo)
{
    if (!polo.isValid() || polo.isNull()) return {};
    switch (polo.toInt()) {
    case 0: return QStringLiteral("Autor");
    case 1: return QStringLiteral("Réu");
    case 2: return QStringLiteral("Parte interessada");
    case 3: return QStringLiteral("Autor/Réu");
    default: return {};
    }
}

QVariant tempoWorkflow(const QDateTime& limite, const QDateTime& saida, const QDateTime& agora)
{
    if (!limite.isValid()) return {};
    const QDateTime referencia = saida.isValid() ? saida : agora;
    return limite < referencia ? QStringLiteral("Atrasado") : QStringLiteral("Em Tempo");
}

QString nomeClienteExibido(const QString& nome, bool litisconsorcio)
{
    return litisconsorcio ? QStringLiteral("Litisconsorcio:") + nome + QStringLiteral(" e outros") : nome;
}

QString anotacaoEmHtml(const QString& anotacao)
{
    QString html = anotacao.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("</p><p>"));
    html.replace(QLatin1Char('\r'), QLatin1String("</p><p>"));
    html.replace(QLatin1Char('\n'), QLatin1String("</p><p>"));
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString colunaCampoLivreSetor(const QString& campoLivre)
{
    QString livre = campoLivre.trimmed();
    if (livre == QLatin1String("1") || livre == QLatin1String("2") || livre == QLatin1String("3"))
        livre = QStringLiteral("Config") + livre;
    for (const char* c : {"Config1", "Config2", "Config3"})
        if (livre.compare(QString::fromLatin1(c), Qt::CaseInsensitive) == 0) return QString::fromLatin1(c);
    return {};
}

QString descricaoAutomaticaPasta(int forma, const QString& descricaoTipo, const QString& cliente,
                                 const QString& processo)
{
    if (forma != 2) return descricaoTipo;
    QString descricao = cliente + QStringLiteral(", ") + descricaoTipo;
    if (!processo.isEmpty()) descricao += QStringLiteral(", ") + processo;
    return descricao;
}

QString mensagemLimiteContrato(const QString& cliente, const QString& contrato, const QString& pasta,
                               const QString& limite, qint64 cadastradas)
{
    const auto linha = [](const QString& rotulo, const QString& v) {
        return QStringLiteral("<p>") + rotulo + QStringLiteral("<b>") + v.toHtmlEscaped() + QStringLiteral("</b></p>");
    };
    return QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px; background-color: #E0FFFF;\">"
                          "<p><b>Atenção!</b></p>"
                          "<p>Informamos que o limite de pastas cadastradas por contrato foi atingido e "
                          "ultrapassado.</p>") +
           linha(QStringLiteral("Cliente: "), cliente) + linha(QStringLiteral("Contrato: "), contrato) +
           linha(QStringLiteral("Pasta: "), pasta) + linha(QStringLiteral("Limite de Pastas do contrato: "), limite) +
           linha(QStringLiteral("Pastas cadastradas para o contrato: "), QString::number(cadastradas)) +
           QStringLiteral("</body></html>");
}

} // namespace lavrix::folders
