#include "platform/dataset/columncaptions.h"

#include <QHash>
#include <QStringList>

namespace lavrix::db {

namespace {

// Whole names read otherwise than their parts.
const QHash<QString, QString>& nomesInteiros()
{
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        const std::pair<const char*, const char*> pares[] = {
            {"numdoc", "Nº Documento"},
            {"numdocor", "Nº Doc. Origem"},
            {"numdocoriginal", "Nº Doc. Origem"},
            {"tipodoc", "Tipo Doc."},
            {"tipodocor", "Tipo Doc. Origem"},
            {"tipolan", "Tipo Lançamento"},
            {"numnf", "Nota Fiscal"},
            {"numnota", "Nota Fiscal"},
            {"notaf", "Nota Fiscal"},
            {"rps_numero", "Lote"},
            {"rps_serie", "Série RPS"},
            {"rps_tipo", "Tipo RPS"},
            {"clifor", "Cliente \\ Fornecedor"},
            {"codmov", "Código Movimentação"},
            {"codigo_comp", "Pasta"},
            {"codigom", "Pasta Principal"},
            {"e_mail", "E-mail"},
            {"email", "E-mail"},
            {"ing", "Estrangeiro"},
            {"descricaoing", "Descrição (Inglês)"},
            {"obs", "Observação"},
            {"obsworkflow", "Observação Workflow"},
            {"prconta", "Conta"},
            {"pconta", "Conta"},
            {"repr", "Representante"},
            {"ident", "Id"},
            {"b_ident", "Id"},
            {"cpr_ident", "Id"},
            {"hist_usuario", "Usuário"},
            {"hist_data", "Data Alteração"},
            {"razao", "Razão Social"},
            {"cpf_cnpj", "CPF/CNPJ"},
            {"cnpj_cpf", "CPF/CNPJ"},
            {"cgc", "CNPJ"},
            {"qtde", "Quantidade"},
            {"qtd", "Quantidade"},
            {"valor_or", "Valor Original"},
            {"valorobj", "Valor"},
        };
        for (const auto& [nome, legenda] : pares) h.insert(QString::fromLatin1(nome), QString::fromUtf8(legenda));
        return h;
    }();
    return t;
}

// Parts of names, as Portuguese spells them.
const QHash<QString, QString>& palavras()
{
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        const std::pair<const char*, const char*> pares[] = {
            {"codigo", "Código"},       {"cod", "Código"},           {"descricao", "Descrição"},
            {"desc", "Descrição"},      {"numero", "Número"},        {"num", "Nº"},
            {"nro", "Nº"},              {"dt", "Data"},              {"data", "Data"},
            {"razao", "Razão"},         {"endereco", "Endereço"},    {"historico", "Histórico"},
            {"obs", "Obs."},            {"observacao", "Observação"}, {"situacao", "Situação"},
            {"usuario", "Usuário"},     {"competencia", "Competência"}, {"emissao", "Emissão"},
            {"cnpj", "CNPJ"},           {"cpf", "CPF"},              {"uf", "UF"},
            {"nf", "NF"},               {"nfse", "NFS-e"},           {"rps", "RPS"},
            {"id", "Id"},               {"municipio", "Município"},  {"servico", "Serviço"},
            {"orgao", "Órgão"},         {"acao", "Ação"},            {"juizo", "Juízo"},
            {"vinculo", "Vínculo"},     {"titulo", "Título"},        {"ultimo", "Último"},
            {"ultima", "Última"},       {"periodo", "Período"},      {"inicio", "Início"},
            {"horario", "Horário"},     {"credito", "Crédito"},      {"debito", "Débito"},
            {"responsavel", "Responsável"}, {"fone", "Telefone"},    {"tel", "Telefone"},
            {"mail", "E-mail"},         {"cep", "CEP"},              {"ing", "Inglês"},
            {"qtd", "Qtd."},            {"qtde", "Qtd."},            {"perc", "%"},
            {"sequencia", "Sequência"}, {"negocio", "Negócio"},      {"economico", "Econômico"},
            {"indice", "Índice"},       {"area", "Área"},            {"pais", "País"},
            {"proprio", "Próprio"},     {"vl", "Valor"},             {"vlr", "Valor"},
            {"aliquota", "Alíquota"},   {"deducao", "Dedução"},      {"retencao", "Retenção"},
            {"liquido", "Líquido"},     {"calculo", "Cálculo"},      {"faturavel", "Faturável"},
            {"conciliacao", "Conciliação"}, {"previsao", "Previsão"}, {"distribuicao", "Distribuição"},
            {"decisao", "Decisão"},     {"sentenca", "Sentença"},    {"acordao", "Acórdão"},
            {"provisao", "Provisão"},   {"diferenca", "Diferença"},  {"referencia", "Referência"},
            {"instancia", "Instância"}, {"or", "Origem"},            {"ext", ""},
            {"compet", "Competência"},  {"vencim", "Vencimento"},    {"progr", "Programação"},
            {"digit", "Digitação"},     {"concil", "Conciliação"},   {"baixa", "Baixa"},
            {"cliente", "Cliente"},     {"cli", "Cliente"},          {"forn", "Fornecedor"},
            {"adv", "Advogado"},        {"advogado", "Advogado"},    {"tribunal", "Tribunal"},
            {"pasta", "Pasta"},         {"processo", "Processo"},    {"prc", "Processo"},
            {"mov", "Movimentação"},    {"movimentacao", "Movimentação"}, {"lancamento", "Lançamento"},
            {"publicacao", "Publicação"}, {"relatorio", "Relatório"}, {"contabil", "Contábil"},
            {"unidade", "Unidade"},     {"setor", "Setor"},          {"hora", "Hora"},
            {"horas", "Horas"},         {"minutos", "Minutos"},      {"status", "Status"},
        };
        for (const auto& [parte, legenda] : pares) h.insert(QString::fromLatin1(parte), QString::fromUtf8(legenda));
        return h;
    }();
    return t;
}

bool soAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > 0x7f) return false;
    return true;
}

// The parts of a name: at "_", between a small letter and a capital, and
// around digits.
QStringList partes(const QString& nome)
{
    QStringList out;
    QString atual;
    const auto fecha = [&] {
        if (!atual.isEmpty()) out << atual;
        atual.clear();
    };
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome.at(i);
        if (c == QLatin1Char('_') || c == QLatin1Char('.')) {
            fecha();
            continue;
        }
        if (!atual.isEmpty()) {
            const QChar antes = atual.back();
            const bool capital = antes.isLower() && c.isUpper();
            const bool digito = antes.isDigit() != c.isDigit();
            if (capital || digito) fecha();
        }
        atual += c;
    }
    fecha();
    return out;
}

QString palavra(const QString& parte)
{
    const auto it = palavras().constFind(parte.toLower());
    if (it != palavras().cend()) return *it;
    if (parte.at(0).isDigit()) return parte;
    // A short name in capitals is an abbreviation ("OAB", "IBGE"); a long one a word.
    if (parte == parte.toUpper() && parte.size() <= 4) return parte;
    return parte.at(0).toUpper() + parte.mid(1).toLower();
}

} // namespace

QString columnCaption(const QString& campo)
{
    const QString nome = campo.trimmed();
    if (nome.isEmpty() || nome.contains(QLatin1Char(' ')) || !soAscii(nome)) return campo;
    const auto inteiro = nomesInteiros().constFind(nome.toLower());
    if (inteiro != nomesInteiros().cend()) return *inteiro;
    QStringList saida;
    for (const QString& p : partes(nome)) {
        const QString w = palavra(p);
        if (!w.isEmpty()) saida << w;
    }
    return saida.isEmpty() ? campo : saida.join(QLatin1Char(' '));
}

bool looksLikeColumnName(const QString& titulo)
{
    const QString t = titulo.trimmed();
    // Punctuation is written by hand ("Cod.", "Conta/Ident."); a column name has none.
    static const QString escrita = QStringLiteral(" ./-()%#:");
    if (t.isEmpty() || !soAscii(t)) return false;
    for (const QChar c : escrita)
        if (t.contains(c)) return false;
    if (t.contains(QLatin1Char('_')) || t.at(0).isLower()) return true;
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t.at(i - 1).isLower() && t.at(i).isUpper()) return true;
    return columnCaption(t).compare(t, Qt::CaseInsensitive) != 0;
}

} // namespace lavrix::db
