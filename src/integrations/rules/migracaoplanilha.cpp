#include "integrations/rules/migracaoplanilha.h"

#include "core/routines/texto.h"

#include <QHash>
#include <QSet>

namespace lavrix::integrations {

namespace {

QString mpU8(const char* t) { return QString::fromUtf8(t); }

QStringList mpQualificados(const char* tabela, const char* lista)
{
    QStringList r;
    for (const QString& c : QString::fromLatin1(lista).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << (QString::fromLatin1(tabela) + QLatin1Char('.') + c.trimmed()).toUpper();
    return r;
}

const char* const kMpExclusoesDebite =
    "MOEDA,TIPO,NUMERO,FATURA,HIST,USUARIO,DEPENDE,DEBPAGO,CODIGO_COMP,MOV,REVISADO_DB,TIPODOCPAG,NUMDOCPAG,DATAPAG,"
    "NOMEBANCO,DEB_EXTERNO,VALORFATURAR,ID_CONT,CPF,BANCO,DATA_VENCIMENTO,DATA_PRAZO_FATAL,PRESTACAO_CONTA,DT_INSERIDO,"
    "MOBILE,AGT_ID,ADVSERV";
// The payables' list up to CODIGO_BOLETO, shared by the receivables.
const char* const kMpExclusoesCPRInicio =
    "VALOR_PG,MULTA,JUROS,DESCONTO,DT_BAIXA,STATUS,HISTORICO,BORDERO,DT_ENVIO,AUTORIZ,IDENT_RATE,STATUSCOB,NUMEROBANCO,"
    "NOSSONUMERO,NUMPROCESSO,CLIENTE_SERVICO,DCSLL,CCSLL,DCOFINS,CCOFINS,DPIS,CPIS,DISS,CISS,DINSS,CINSS,DIR,CIR,"
    "EXPORTADO_MAQ,EXPORTADO,CUSTASPROCESSUAIS_Keltra,DESCONTO_Keltra,JUROS_Keltra,HONORARIOS_Keltra,CODACORDO,"
    "CODIGO_BOLETO";
const char* const kMpExclusoesPagarFim =
    "CODIGO_COMP,STATUS_ENVIO_PAGFOR,CODIGO_BARRAS,JARATEOURECEITAS,ID_SUBSTATUS,ID_PROJETO,CODREMESSA,ORIGEM_CPR,"
    "BAIXADO,TIPO";
const char* const kMpExclusoesReceberFim =
    "COD_PASTA,STATUS_ENVIO_PAGFOR,CODIGO_BARRAS,JARATEOURECEITAS,ID_SUBSTATUS,ID_PROJETO,CODREMESSA,ORIGEM_CPR";

const char* const kMpChecagensDebite[] = {
    "RIROD_DEBITE.PRCONTA;1;RIROD_PROJETOCONTA;",
    "RIROD_DEBITE.TIPODEB;1;RIROD_TIPODEBITE;",
    "RIROD_DEBITE.SETOR;1;RIROD_SETOR;",
    "RIROD_DEBITE.PASTA;1;RIROD_PASTAS;CODIGO_COMP;DESCRICAO;1;'NÃO INFORMADO';",
    "RIROD_DEBITE.UNIDADE;1;RIROD_UNIDADE;",
    "RIROD_DEBITE.SOLICITANTE;1;RIROD_CONTATO_CLI;NOME;NOME;",
    "RIROD_DEBITE.TIPO;2;D;",
    "RIROD_DEBITE.STATUS;2;[0,2];",
    "RIROD_DEBITE.NUMERO;3;",
    "RIROD_DEBITE.ADVOGADO;1;RIROD_ADVOGADO;CODIGO;NOME;",
    "RIROD_DEBITE.CLIENTE;1;RIROD_CLIFOR;CODIGO;NOME;",
    "RIROD_DEBITE.HIST;4;",
    "RIROD_DEBITE.DBT_CPT_ID;1;RIROD_CAPITAIS;CIDADE;",
};
const char* const kMpChecagensPagar[] = {
    "RIROD_CONTAPR.TIPODOC;1;RIROD_TIPODOC;CODIGO;DESCRICAO;",
    "RIROD_CONTAPR.CLIENTE;1;RIROD_CLIFOR;CODIGO;NOME;",
    "RIROD_CONTAPR.CENTRO;1;RIROD_SETOR;CODIGO;DESCRICAO;",
    "RIROD_CONTAPR.TIPOLAN;1;RIROD_TIPOLAN;CODIGO;DESCRICAO;",
    "RIROD_CONTAPR.UNIDADE;1;RIROD_UNIDADE;CODIGO;DESCRICAO;",
    "RIROD_CONTAPR.MOEDA;1;RIROD_MOEDA;SIMBOLO;",
    "RIROD_CONTAPR.COD_PASTA;1;RIROD_PASTAS;CODIGO_COMP;DESCRICAO;1;'NÃO INFORMADO';",
    "RIROD_CONTAPR.STATUS;2;2;",
    "RIROD_CONTAPR.TIPO;2;P;",
    "RIROD_CONTAPR.BAIXADO;2;0;",
    "RIROD_CONTAPR.HISTORICO;2;CPR inserida através da importação de planilha;",
};
const char* const kMpChecagensReceberFim[] = {
    "RIROD_CONTAPR.MOEDA;1;RIROD_MOEDA;CODIGO;SIMBOLO;",
    "RIROD_CONTAPR.STATUS;2;2;",
};

QString mpSemAspas(QString t)
{
    t = t.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) t = t.mid(1, t.size() - 2);
    return t;
}

bool mpSoNumero(const QString& t)
{
    for (QChar ch : t)
        if (!ch.isDigit() && ch != QLatin1Char(',') && ch != QLatin1Char('.')) return false;
    return true;
}

} // namespace

QString ChecagemMigracao::coluna() const { return campo.section(QLatin1Char('.'), 1).toUpper(); }

QStringList ChecagemMigracao::valoresLista() const
{
    QString v = valorFixo;
    v.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QStringList r;
    for (const QString& x : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) r << x.trimmed();
    return r;
}

ChecagemMigracao interpretaChecagem(const QString& linha)
{
    const QStringList f = linha.split(QLatin1Char(';'));
    ChecagemMigracao c;
    c.campo = f.value(0).trimmed().toUpper();
    if (f.size() < 2 || f[1].trimmed().isEmpty()) return c;
    c.tipo = f[1].trimmed().toInt();
    if (c.tipo == 2) c.valorFixo = f.value(2);
    if (c.tipo == 1) {
        c.tabelaBusca = f.value(2).trimmed().toUpper();
        if (!f.value(3).trimmed().isEmpty()) c.campoChave = f[3].trimmed().toUpper();
        if (!f.value(4).trimmed().isEmpty()) c.campoDescricao = f[4].trimmed().toUpper();
        c.permiteDesconhecido = f.value(5).trimmed();
        c.textoDesconhecido = mpSemAspas(f.value(6));
    }
    return c;
}

const ExcecaoCampoMigracao* DestinoMigracao::excecao(const QString& coluna) const
{
    for (const ExcecaoCampoMigracao& e : excecoes)
        if (e.campo.compare(coluna, Qt::CaseInsensitive) == 0 && e.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QList<ChecagemMigracao> DestinoMigracao::checagensDe(const QString& coluna, int tipo) const
{
    QList<ChecagemMigracao> r;
    const QString alvoCampo = (tabela + QLatin1Char('.') + coluna).toUpper();
    for (const ChecagemMigracao& c : checagens)
        if (c.tipo == tipo && c.campo == alvoCampo) r << c;
    return r;
}

DestinoMigracao destinoMigracao(int alvo)
{
    DestinoMigracao d;
    auto linhas = [&d](const auto& lista) {
        for (const char* l : lista) d.checagens << interpretaChecagem(mpU8(l));
    };
    switch (alvo) {
    case 1:
        d.legenda = QStringLiteral("Importar os Debites");
        d.tabela = QStringLiteral("Rirod_debite");
        d.exclusoesDefinitivas = mpQualificados("RIROD_DEBITE", kMpExclusoesDebite);
        linhas(kMpChecagensDebite);
        break;
    case 2:
        d.legenda = QStringLiteral("Importar as Fichas Tempo");
        d.tabela = QStringLiteral("Rirod_fichat");
        break;
    case 3:
    case 4: {
        d.legenda = alvo == 3 ? QStringLiteral("Importar contas a pagar") : QStringLiteral("Importar Contas a Receber");
        d.tabela = QStringLiteral("Rirod_Contapr");
        d.exclusoesDefinitivas = mpQualificados("RIROD_CONTAPR", kMpExclusoesCPRInicio)
                                 + mpQualificados("RIROD_CONTAPR", alvo == 3 ? kMpExclusoesPagarFim : kMpExclusoesReceberFim);
        if (alvo == 3) linhas(kMpChecagensPagar);
        else {
            for (int i = 0; i < 5; ++i) d.checagens << interpretaChecagem(mpU8(kMpChecagensPagar[i]));
            linhas(kMpChecagensReceberFim);
        }
        const QString t = QStringLiteral("Rirod_ContaPr");
        const QString tipo = alvo == 3 ? QStringLiteral("P") : QStringLiteral("R");
        d.excecoes << ExcecaoCampoMigracao{t, QStringLiteral("tipo"), {}, tipo, true}
                   << ExcecaoCampoMigracao{t, QStringLiteral("cliente"),
                                           alvo == 3 ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"), {}, true};
        if (alvo == 3) d.excecoes << ExcecaoCampoMigracao{t, QStringLiteral("baixado"), {}, QStringLiteral("0"), true};
        d.excecoes << ExcecaoCampoMigracao{t, QStringLiteral("dt_aceite"), {}, {}, true}
                   << ExcecaoCampoMigracao{t, QStringLiteral("valor_or"), {}, {}, true};
        break;
    }
    default:
        return {};
    }
    d.alvo = alvo;
    return d;
}

QString tipoCampoMigracao(const db::CatalogColumn& c)
{
    static const QHash<QString, QString> tipos{
        {QStringLiteral("varchar"), QStringLiteral("varchar")}, {QStringLiteral("char"), QStringLiteral("varchar")},
        {QStringLiteral("text"), QStringLiteral("text")},       {QStringLiteral("integer"), QStringLiteral("int")},
        {QStringLiteral("smallint"), QStringLiteral("int")},    {QStringLiteral("bigint"), QStringLiteral("int")},
        {QStringLiteral("numeric"), QStringLiteral("money")},   {QStringLiteral("real"), QStringLiteral("float")},
        {QStringLiteral("double"), QStringLiteral("float")},    {QStringLiteral("boolean"), QStringLiteral("bit")},
        {QStringLiteral("date"), QStringLiteral("datetime")},   {QStringLiteral("timestamp"), QStringLiteral("datetime")},
    };
    return tipos.value(c.typeName, c.typeName);
}



namespace {
QString mpQualifica(const QString& tabela, const QString& coluna) { return (tabela + QLatin1Char('.') + coluna).toUpper(); }
}

QStringList CampoModeloMigracao::linhaAjuda() const
{
    return {nome, preenchimento, aceitaNulo && !obrigatorio ? QStringLiteral("YES") : QStringLiteral("NO"), tipo,
            tamanho >= 1 && tamanho <= 19999 ? QString::number(tamanho) : QString()};
}

QList<CampoModeloMigracao> camposModeloMigracao(const DestinoMigracao& d, const QList<db::CatalogColumn>& colunas,
                                                 const QStringList& exclusoesUsuario)
{
    QList<CampoModeloMigracao> r;
    for (const db::CatalogColumn& c : colunas) {
        const QString q = mpQualifica(d.tabela, c.name);
        if (c.identity || d.exclusoesDefinitivas.contains(q) || exclusoesUsuario.contains(q)) continue;
        CampoModeloMigracao m;
        m.nome = c.name;
        m.cabecalho = c.name;
        m.tipo = tipoCampoMigracao(c);
        m.tamanho = m.tipo == QLatin1String("varchar") ? c.length : 0;
        m.aceitaNulo = c.nullable;
        m.preenchimento = c.defaultValue;
        m.temPadrao = !c.defaultValue.isEmpty();
        if (const ExcecaoCampoMigracao* e = d.excecao(c.name)) {
            m.preenchimento = e->valorFixo;
            m.temValorFixo = !e->valorFixo.isEmpty();
            m.obrigatorio = e->obrigatorio;
            if (!e->titulo.isEmpty()) m.cabecalho = e->titulo;
        }
        if (!c.nullable) m.obrigatorio = true;
        r << m;
    }
    return r;
}

QStringList camposExcluiveisMigracao(const DestinoMigracao& d, const QList<db::CatalogColumn>& colunas,
                                     const QStringList& exclusoesUsuario)
{
    QStringList r;
    for (const db::CatalogColumn& c : colunas) {
        const QString q = mpQualifica(d.tabela, c.name);
        if (c.identity || !(c.nullable || !c.defaultValue.isEmpty())) continue;
        if (d.exclusoesDefinitivas.contains(q) || exclusoesUsuario.contains(q)) continue;
        r << q;
    }
    return r;
}

QString nomeTabelaTemporariaMigracao(const QString& usuario, const QString& tabela)
{
    return core::LimpaIdentificador(usuario.toUpper()) + QStringLiteral("_AutoMigra_") + tabela;
}

ConferenciaPlanilha confereCabecalhoMigracao(const DestinoMigracao& d, const QList<CampoModeloMigracao>& modelo,
                                             const QString& nomeAba, const spreadsheet::Sheet& dados,
                                             const spreadsheet::Sheet& ajuda)
{
    ConferenciaPlanilha r;
    if (nomeAba.compare(d.tabela, Qt::CaseInsensitive) != 0) {
        r.erro = mpU8("A planilha ") + nomeAba + mpU8(" não pertence à tabela ") + d.tabela + QLatin1Char('.');
        return r;
    }
    QSet<QString> vistos;
    for (int i = 0; i < dados.columns(); ++i) {
        const QString h = dados.cell(0, i).text.trimmed();
        const CampoModeloMigracao* achado = nullptr;
        for (const CampoModeloMigracao& m : modelo)
            if (m.nome.compare(h, Qt::CaseInsensitive) == 0 || m.cabecalho.compare(h, Qt::CaseInsensitive) == 0) achado = &m;
        if (!achado || vistos.contains(achado->nome)) {
            r.erro = mpU8("Coluna não permitida na planilha: ") + h;
            r.colunas.clear();
            return r;
        }
        vistos.insert(achado->nome);
        r.colunas << *achado;
    }
    for (const CampoModeloMigracao& m : modelo)
        if (m.obrigatorio && !vistos.contains(m.nome)) {
            r.erro = mpU8("Coluna obrigatória ausente na planilha: ") + m.cabecalho;
            r.colunas.clear();
            return r;
        }
    // The help sheet must describe its columns as the template does (five
    // cells each) and describe every data column.
    auto textoAjuda = [&ajuda](int l, int k) {
        const spreadsheet::Cell& c = ajuda.cell(l, k);
        return (c.type == spreadsheet::Cell::Type::Number ? QString::number(c.number, 'g', 15) : c.text).trimmed();
    };
    bool ajudaConfere = ajuda.rows() >= 2 && ajuda.columns() <= 5;
    QSet<QString> descritas;
    for (int l = 1; ajudaConfere && l < ajuda.rows(); ++l) {
        const QString nome = textoAjuda(l, 0);
        const CampoModeloMigracao* m = nullptr;
        for (const CampoModeloMigracao& c : modelo)
            if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) m = &c;
        if (!m || descritas.contains(m->nome)) {
            ajudaConfere = false;
            break;
        }
        descritas.insert(m->nome);
        const QStringList esperado = m->linhaAjuda();
        for (int k = 1; k < 5; ++k)
            if (textoAjuda(l, k).compare(esperado[k].trimmed(), Qt::CaseInsensitive) != 0) ajudaConfere = false;
    }
    for (const CampoModeloMigracao& c : r.colunas)
        if (!descritas.contains(c.nome)) ajudaConfere = false;
    if (!ajudaConfere) {
        r.erro = mpU8("A planilha Ajuda não confere com as colunas da tabela ") + d.tabela + QLatin1Char('.');
        r.colunas.clear();
    }
    return r;
}

QStringList camposVaziosMigracao(const QList<CampoModeloMigracao>& colunas, const spreadsheet::Sheet& dados)
{
    QStringList r;
    for (int l = 1; l < dados.rows(); ++l)
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].obrigatorio && dados.cell(l, i).isEmpty())
                r << mpU8("Campo ") + colunas[i].nome + mpU8(" na linha ") + QString::number(l + 1)
                         + mpU8(" não pode ser vazio.");
    return r;
}

ValorTemporario converteCelulaMigracao(const QString& tipo, const spreadsheet::Cell& c, const QDateTime& agora)
{
    using T = spreadsheet::Cell::Type;
    const QString t = tipo.toLower();
    const QString texto = c.type == T::Number ? QString::number(c.number, 'g', 15) : c.type == T::Empty ? QString() : c.text;
    if (t == QLatin1String("varchar") || t == QLatin1String("text"))
        return {c.type == T::Date ? QVariant(c.date.toString(QStringLiteral("dd/MM/yyyy"))) : QVariant(texto), {}};
    if (t == QLatin1String("datetime") || t == QLatin1String("date")) {
        if (c.isEmpty()) return {agora, {}};
        if (c.type == T::Date) return {c.date.startOfDay(), {}};
        const QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) return {{}, mpU8("Data inválida: ") + texto};
        return {dia.startOfDay(), {}};
    }
    if (!mpSoNumero(texto)) return {texto, {}};
    if (texto.isEmpty()) return {QStringLiteral("0"), {}};
    QString n = texto;
    const int virgula = n.indexOf(QLatin1Char(','));
    if (virgula >= 0) n[virgula] = QLatin1Char('.');
    return {n, {}};
}

ValorDestino converteParaDestinoMigracao(const QString& tipo, const QVariant& staged)
{
    if (staged.isNull()) return {QVariant(), {}};
    const QString t = tipo.toLower();
    const QString texto = staged.toString().trimmed();
    if (t == QLatin1String("int") || t == QLatin1String("bit")) {
        bool ok = false;
        const qlonglong v = texto.toLongLong(&ok);
        if (!ok) return {{}, mpU8("Valor não numérico: ") + texto};
        return {v, {}};
    }
    if (t == QLatin1String("money") || t == QLatin1String("float")) {
        const std::optional<Currency> v = Currency::parse(texto);
        if (!v) return {{}, mpU8("Valor não numérico: ") + texto};
        return {v->toVariant(), {}};
    }
    return {staged, {}};
}

QString nomeColunaBuscaMigracao(const ChecagemMigracao& c)
{
    return QStringLiteral("AUTO_") + c.coluna() + QLatin1Char('_') + c.campoDescricao;
}

QString textoHistoricoMigracao(const QString& usuario, const QDateTime& agora)
{
    return QStringLiteral("Inserido via migracao por ") + usuario + QStringLiteral(" em ")
           + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace lavrix::integrations
