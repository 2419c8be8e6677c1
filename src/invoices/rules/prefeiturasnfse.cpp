/*
 * Supplies the city-hall header lines for an NFS-e as a table of records and finds a record by
 * IBGE code. The table starts from built-in texts, and the ini file, when it exists, is laid over
 * it record by record with the IBGE code as section name. The table is built anew on each call and
 * returned by value, so the caller keeps it and passes it to IndicePrefeitura.
 */
#include "invoices/rules/prefeiturasnfse.h"

#include "core/files/profilefile.h"
#include "core/routines/installation.h"

#include <QDir>

namespace lavrix::invoices {

std::vector<DadosPrefeitura> CarregaDadosPrefeituras(const QString& arquivoIni)
{
    // Built-in lines: the tax office of each city hall; an installation
    // whose city hall prints other lines sets them in its file.
    std::vector<DadosPrefeitura> t = {
        {QStringLiteral("3106200"), QStringLiteral("PREFEITURA MUNICIPAL DE BELO HORIZONTE"),
         QStringLiteral("Secretaria Municipal de Fazenda - Belo Horizonte/MG"), QStringLiteral("Tel: 156"),
         QStringLiteral("E-mail: atendimento pelo portal www.pbh.gov.br"), 0},
        {QStringLiteral("3144805"), QStringLiteral("PREFEITURA MUNICIPAL DE NOVA LIMA"),
         QStringLiteral("Secretaria Municipal de Fazenda - Nova Lima/MG"), QStringLiteral("Tel: 156"),
         QStringLiteral("E-mail: atendimento pelo portal www.novalima.mg.gov.br"), 1},
        {QStringLiteral("4314902"), QStringLiteral("PREFEITURA MUNICIPAL DE PORTO ALEGRE"),
         QStringLiteral("Secretaria Municipal da Fazenda - Porto Alegre/RS"), QStringLiteral("Tel: 156"),
         QStringLiteral("E-mail: atendimento pelo portal prefeitura.poa.br"), 0},
        {QStringLiteral("3550308"), QStringLiteral("PREFEITURA DO MUNICÍPIO DE SÃO PAULO"),
         QStringLiteral("Secretaria Municipal da Fazenda - São Paulo/SP"), QStringLiteral("Tel: 156"),
         QStringLiteral("E-mail: atendimento pelo portal prefeitura.sp.gov.br"), 2},
        {QStringLiteral("2611606"), QStringLiteral("PREFEITURA DA CIDADE DO RECIFE"),
         QStringLiteral("Secretaria de Finanças - Recife/PE"), QStringLiteral("Tel: 156"), QStringLiteral("E-mail: "), 3},
        {QStringLiteral("5002704"), QStringLiteral("PREFEITURA MUNICIPAL DE CAMPO GRANDE"),
         QStringLiteral("Secretaria Municipal de Finanças e Planejamento - Campo Grande/MS"), QString(), QString(), 4},
        {QStringLiteral("3509502"), QStringLiteral("PREFEITURA MUNICIPAL DE CAMPINAS"),
         QStringLiteral("Secretaria Municipal de Finanças - Campinas/SP"), QStringLiteral("Tel: 156"), QString(), 5},
    };
    const core::ProfileFile ini(arquivoIni);
    if (!ini.exists()) return t;
    // An absent key and an empty one act alike: the built-in line stays. A file can therefore
    // replace a line but not blank it.
    const auto sobrepoe = [&ini](const QString& secao, const char* chave, QString& linha) {
        const QString v = ini.value(secao, QString::fromLatin1(chave));
        if (!v.isEmpty()) linha = v;
    };
    for (DadosPrefeitura& p : t) {
        // The built-in name is copied before the override, as the comparison below needs both. A
        // file that repeats the built-in name exactly leaves nomeDoArquivo false. The layout kind
        // is not read from the file.
        const QString nome = p.nome;
        sobrepoe(p.codigoIbge, "Nome", p.nome);
        p.nomeDoArquivo = p.nome != nome;
        sobrepoe(p.codigoIbge, "Endereco", p.endereco);
        sobrepoe(p.codigoIbge, "Telefone", p.telefone);
        sobrepoe(p.codigoIbge, "Email", p.email);
    }
    return t;
}

QString ArquivoDadosPrefeitura()
{
    return QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("DadosPrefeitura.ini"));
}

int IndicePrefeitura(const std::vector<DadosPrefeitura>& tabela, const QString& codigoIbge)
{
    // The code is compared as exact text, so blanks or punctuation around it prevent a match. Test
    // for -1 before using the result as an index.
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].codigoIbge == codigoIbge) return int(i);
    return -1;
}

} // namespace lavrix::invoices
