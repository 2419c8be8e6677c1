#include "shell/errors/relatorioerro.h"

#include "core/routines/installation.h"
#include "core/routines/texto.h"

namespace lavrix::shell {

namespace {

constexpr int Largura = 99;

QString borda() { return QStringLiteral("+") + QString(Largura, QLatin1Char('-')) + QStringLiteral("+"); }

// A content line: the text cut or filled with blanks to 99 columns, then " |".
QString quadro(const QString& texto) { return core::AjustaTamanho(texto, QStringLiteral(" "), Largura) + QStringLiteral(" |"); }

QString html(const QString& texto) { return texto.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")); }

// The domain of an address (from the at sign on); a bare domain gets one.
QString dominio(const QString& endereco)
{
    const QString t = endereco.trimmed();
    if (t.isEmpty()) return {};
    const qsizetype at = t.indexOf(QLatin1Char('@'));
    return at >= 0 ? t.mid(at) : QStringLiteral("@") + t;
}

} // namespace

QStringList linhasMemo(const QString& texto)
{
    if (texto.isEmpty()) return {};
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QString RelatorioErro(const DadosComunicado& d)
{
    QStringList l;
    l << borda() << quadro(QStringLiteral("| ID : ") + d.instalacao) << quadro(QStringLiteral("| Empresa : ") + d.empresa)
      << quadro(QStringLiteral("| CPF/CNPJ : ") + d.cnpj) << quadro(QStringLiteral("| Usuário : ") + d.usuario)
      << quadro(QStringLiteral("| Estação : ") + d.estacao)
      << quadro(QStringLiteral("| Versão do sistema : ") + d.versao) << borda() << QString() << borda()
      << quadro(QStringLiteral("| Mensagem Erro > "));
    for (const QString& linha : linhasMemo(d.mensagem)) l << quadro(QStringLiteral("| ") + linha);
    l << QString() << borda();
    if (!d.outrasInformacoes.trimmed().isEmpty()) {
        l << QString() << QString() << borda() << quadro(QStringLiteral("| Outras Informações -> ")) << borda()
          << QString() << QString() << d.outrasInformacoes << QString() << QString() << borda();
    }
    l << quadro(QStringLiteral("|")) << quadro(QStringLiteral("| Formulário : ") + d.classeFormulario)
      << quadro(QStringLiteral("| Campo : ") + d.componenteErro) << borda() << QString() << borda()
      << quadro(QStringLiteral("| Contato  :  ") + d.contato) << quadro(QStringLiteral("| Telefone :  ") + d.telefone)
      << quadro(QStringLiteral("| E-mail   :  ") + d.email) << quadro(QStringLiteral("| Informações > "));
    for (const QString& linha : linhasMemo(d.descricao)) l << quadro(QStringLiteral("| ") + linha);
    l << borda() << QString() << QString() << QString() << QStringLiteral(" **** Lavrix *** ");
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString RelatorioChamado(const DadosComunicado& d)
{
    const auto numeradas = [](const QString& texto) {
        QStringList out;
        const QStringList linhas = linhasMemo(texto);
        for (int i = 0; i < linhas.size(); ++i) out << QStringLiteral("%1 - ").arg(i + 1) + linhas.at(i);
        return out;
    };
    QStringList l;
    l << QStringLiteral("ID : ") + d.instalacao << QStringLiteral("Empresa : ") + d.empresa
      << QStringLiteral("CPF/CNPJ : ") + d.cnpj << QStringLiteral("Usuário : ") + d.usuario
      << QStringLiteral("Estação : ") + d.estacao << QStringLiteral("Versão do sistema : ") + d.versao
      << QStringLiteral(" Mensagem Erro : ") << numeradas(d.mensagem);
    if (!d.outrasInformacoes.trimmed().isEmpty())
        l << QString() << QString() << QStringLiteral("Outras Informações : ") << d.outrasInformacoes << QString()
          << QString();
    l << QString() << QStringLiteral("Formulário : ") + d.classeFormulario
      << QStringLiteral("Campo : ") + d.componenteErro << QString() << QString()
      << QStringLiteral("Contato  :  ") + d.contato << QStringLiteral("Telefone :  ") + d.telefone
      << QStringLiteral("E-mail   :  ") + d.email << QStringLiteral("Informações : ") << numeradas(d.descricao)
      << QString() << QStringLiteral("Banco de dados ") + d.bancoDeDados << QString();
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString assuntoComunicado(const DadosComunicado& d)
{
    return d.descricao.trimmed().isEmpty()
               ? QStringLiteral("Lavrix - Comunicado de Erro ")
               : QStringLiteral("** ( ALERTA ) - Lavrix - Comunicado de Erro enviado pelo cliente **");
}

QStringList corpoComunicado(const DadosComunicado& d)
{
    QStringList p;
    p << QStringLiteral("<style>") << QStringLiteral(" table, td, th, tfoot {border:solid 1px #000; padding:5px;} ")
      << QStringLiteral(" th {background-color:#3104B4; font-color:white}  ")
      << QStringLiteral(" caption {font-size:large;} ") << QStringLiteral("</style> ");
    p << QStringLiteral("<table style=\"width:100%\">")
      << QStringLiteral("  <caption>O sistema Lavrix identificou um erro com as descrições abaixo </caption> ")
      << QStringLiteral("</table>");
    p << QStringLiteral("<table style=\"width:100%\">") << QStringLiteral("<thread> ")
      << QStringLiteral("<tr><th style=\"width:40%\">Cliente</th><th style=\"width:20%\">CNPJ</th>"
                        "<th style=\"width:20%\">Versão</th><th style=\"width:20%\">Usuário</th></tr>")
      << QStringLiteral("</thread> ")
      << QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
             .arg(html(d.empresa), html(d.cnpj), html(d.versao), html(d.usuario))
      << QStringLiteral("<tfoot><tr><td colspan=\"4\"> Sistema Lavrix </td></tr></tfoot>") << QStringLiteral("</table>");
    if (!d.mensagem.trimmed().isEmpty()) {
        p << QStringLiteral("<br><br><br>") << QStringLiteral("<table style=\"width:80%\">") << QStringLiteral("<thread> ")
          << QStringLiteral("<tr><th> Cliente enviou uma mensagem </th></tr>") << QStringLiteral("</thread> ")
          << QStringLiteral("<tr><td>%1</td></tr>").arg(html(d.descricao)) << QStringLiteral("</table>");
    }
    return p;
}

QStringList argumentosChamado(const DadosComunicado& d)
{
    return {QStringLiteral("--version=") + d.versao, QStringLiteral("--user=") + d.usuario,
            QStringLiteral("--nome=") + d.contato, QStringLiteral("--cliente=") + core::ApenasNumeros(d.cnpj)};
}

ConfiguracaoComunicado leConfiguracaoComunicado()
{
    using core::InstallationSettings;
    const auto v = [](const char* chave) {
        return InstallationSettings::value(QStringLiteral("ComunicadoErro/") + QLatin1String(chave)).toString();
    };
    return {v("Remetente"), v("Senha"), v("Destinatarios"), v("ProvedorPublico"), v("ProgramaChamado")};
}

QString programaChamado(const ConfiguracaoComunicado& c)
{
    return c.programaChamado.trimmed().isEmpty() ? core::InstallationSettings::folder() + QStringLiteral("LavrixChamado")
                                                 : c.programaChamado.trimmed();
}

QString textoFalhaEnvio(const QString& erro, const ConfiguracaoComunicado& c)
{
    QString texto = erro;
    for (const QString& d : {dominio(c.remetente), dominio(c.provedorPublico)})
        if (!d.isEmpty()) texto.remove(d, Qt::CaseInsensitive);
    return QStringLiteral("Falha ao enviar relatório : ") + texto;
}

} // namespace lavrix::shell
