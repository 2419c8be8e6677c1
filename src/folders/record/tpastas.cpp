#include "folders/record/tpastas.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/audit/fieldaudit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/concorrencia.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/processos.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/correcaomonetaria.h"
#include "core/services/dadospastas.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/services/sincronizacaopastas.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/rules/outraparte.h"
#include "folders/data/partespasta.h"
#include "folders/data/consultaregistropasta.h"
#include "folders/data/dadospasta.h"
#include "folders/record/carimbopasta.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/exclusaopasta.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/record/ganchospasta.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <optional>

namespace lavrix::folders {

using db::ColumnType;
using db::DataSetState;
using db::Field;
using db::RecordSet;

namespace {

using ::lavrix::text::texto;

bool vazio(const QVariant& v) { return texto(v).trimmed().isEmpty(); }

// A memo's text on one line: carriage returns and line feeds become blanks.
QString emUmaLinha(const QString& s)
{
    QString t = s.trimmed();
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Writes an audit row; the audit writer never stops a save or a delete.
void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
            const QString& cliente = {})
{
    try {
        core::GravaSeg(arquivo, operacao, par1, par2, cliente);
    } catch (const std::exception&) {
    }
}

bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(QString::fromLatin1(nome)); }

const QString& instalacao() { return core::datamGer().instalacao(); }

bool diferencaDaPasta(DiferencaPasta d) { return TemDiferenca(instalacao(), d); }

[[noreturn]] void recusa() { throw ui::Abort(); }

// Every column of Rirod_Pastas, spelt as the data model spells them (the
// fields keep this spelling whatever the engine reports).
const char* const kColunasRegistroPasta[] = {
    "id_pasta", "Codigo_Comp", "Codigo", "Numero", "Cliente", "Descricao", "Setor", "Unidade", "NumPrc1", "NumPrc2",
    "NumPrc3", "NumPrc4", "NumPrc1_Sonumeros", "IDForm", "Dt_Cad", "Advogado", "Filer", "Obs", "Status", "Local",
    "Cad_Por", "Comarca", "UF", "Instancia", "Tribunal", "StatusPrc", "DataPrazo", "Psucesso", "ValorCausa",
    "ValorPCausa", "OutraParte", "Volumes", "GeraFt", "GeraDb", "GeraPz", "Escritorio", "Dt_distr_1", "Dt_distr_2",
    "Dt_distr_3", "Tribunal_1", "Tribunal_2", "Tribunal_3", "Dt_Saida", "Dtv_Num_1", "Dtv_Num_2", "Dtv_Num_3",
    "Dtv_ChecaP_1", "Dtv_ChecaP_2", "Dtv_ChecaP_3", "Dt_UltCheck", "Moeda", "TipoP", "FaseP", "PRConta", "ValorCond",
    "ValorFinal", "Juiz", "TipoDemanda", "Contrato", "Moeda_Correcao", "ADV_OUTRAPARTE", "Planta", "Varas",
    "Varas_1", "Varas_2", "Varas_3", "Cod_Migra", "Rito", "Dt_CalcArbitrado", "Dt_CalcPrevisto", "Litis",
    "RefCliente", "esfera", "Dt_Distr_4", "Tribunal_4", "Varas_4", "NumProto_4", "NumProto_3", "Status_Arquivo",
    "VolumePasta", "OutraParte_Tab", "AdvogadoSocio", "Config1", "Config2", "Config3", "Documento", "Estrategia",
    "InfComplementares", "codigo_formato", "valor_formato_1", "valor_formato_2", "valor_formato_3",
    "valor_formato_4", "valor_formato_5", "valor_formato_6", "valor_formato_7", "valor_formato_8", "valor_formato_9",
    "valor_formato_10", "valor_formato_11", "valor_formato_12", "valor_formato_13", "valor_formato_14",
    "valor_formato_15", "tributo", "polo", "Dt_RefValor", "vedado_substabelecimento", "cod_varas", "num_varas",
    "cod_varas_1", "num_varas_1", "cod_varas_2", "num_varas_2", "cod_varas_3", "num_varas_3", "cod_varas_4",
    "num_varas_4", "status_emprestimo", "ativopassivo", "sintese_processo", "objeto_desc", "naocobra",
    "litisconsorcio", "emprestada", "sinistro", "estipulante", "risco1", "risco2", "Anotacao_relatorio",
    "pasta_confidencial", "advcorresp", "TipoCaso", "Cod_Regra", "PrcDigital", "PrcEstrategico", "user_update",
    "date_update", "Cod_ParteEnvolvida", "ParteContraria", "ValorInestimavel", "Id_PrioridadeProc", "Id_Hierarquia",
    "P_ID_CLP_ID", "TipoValorObj", "AnotacaoRelatorioHtml", "PA_Workflowstatus", "PA_WSub_Descricao",
    "PA_Work_datalimite", "UsaPluvo", "data_nova_distribuicao", "ContratoWendal", "DataVencimentoWendal",
    "chaveSync", "UltSincronia", "Prf_Id", "TFD_Id", "PA_DT_INSERIDO", "DtHoraAtualizacaoReg"
};

// Columns of Rirod_Pastas that the folder screen never writes.
const char* const kSomenteLeitura[] = {"PA_Workflowstatus", "PA_WSub_Descricao", "PA_Work_datalimite",
                                       "UsaPluvo",          "data_nova_distribuicao", "ContratoWendal",
                                       "DataVencimentoWendal", "chaveSync",   "UltSincronia",
                                       "PA_DT_INSERIDO",    "Prf_Id",            "TFD_Id"};

struct Rotulo {
    const char* campo;
    const char* rotulo;
};
const Rotulo kRotulos[] = {
    {"Codigo", "Código Pasta"}, {"Numero", "Número Pasta"}, {"Codigo_Comp", "Código Pasta Completo"},
    {"Dt_Cad", "Data de Cadastro"}, {"Cliente", "Código do Cliente"}, {"Descricao", "Descrição da pasta"},
    {"Advogado", "Código Advogado"}, {"Obs", "Observação"}, {"Cad_Por", "Cadastrado Por"},
    {"Instancia", "Instância"}, {"Tribunal", "Código Tribunal"}, {"StatusPrc", "Status Prc"},
    {"NumPrc1", "Número do Processo 1"}, {"NumPrc2", "Número do Processo 2"}, {"NumPrc3", "Número do Processo 3"},
    {"DataPrazo", "Data Prazo"}, {"Psucesso", "Código Possibilidade de Perda"}, {"ValorCausa", "Valor Causa"},
    {"ValorPCausa", "Valor P.Causa"}, {"OutraParte", "Outra Parte"}, {"Setor", "Código Setor"},
    {"GeraFt", "Gera Ft"}, {"GeraDb", "Gera Db"}, {"GeraPz", "Gera Pz"}, {"Escritorio", "Correspondente"},
    {"Dt_distr_1", "Data distribuição 1"}, {"Dt_distr_2", "Data distribuição 2"},
    {"Dt_distr_3", "Data distribuição 3"}, {"Tribunal_1", "Tribunal 1"}, {"Tribunal_2", "Tribunal 2"},
    {"Tribunal_3", "Tribunal 3"}, {"Dt_Saida", "Data Fechamento da Pasta"}, {"TipoP", "Código Tipo do Projeto"},
    {"FaseP", "Fase Projeto"}, {"PRConta", "Código Conta Ident"}, {"ValorCond", "Valor arbitrado"},
    {"ValorFinal", "Valor final"}, {"TipoDemanda", "Status do cliente"}, {"Moeda_Correcao", "Moeda Correção"},
    {"ADV_OUTRAPARTE", "Outra Parte Advogado"}, {"Varas_1", "Vara 1"}, {"Varas_2", "Vara 2"},
    {"Varas_3", "Vara 3"}, {"Cod_Migra", "Código Migração"}, {"Dt_CalcArbitrado", "Dt.Calc.Arbitrado"},
    {"Dt_CalcPrevisto", "Dt.Calc.Previsto"}, {"RefCliente", "Ref.Cliente"}, {"esfera", "Esfera"},
    {"Status_Arquivo", "Status Arquivo"}, {"VolumePasta", "Volume Pasta"}, {"AdvogadoSocio", "Advogado Sócio"},
    {"Config1", "Config 1"}, {"Config2", "Config 2"}, {"Config3", "Config 3"}, {"Estrategia", "Estratégia"},
    {"InfComplementares", "Inf.Complementares"}, {"codigo_formato", "Código Formato"}, {"tributo", "Tributo"},
    {"polo", "Pólo"}, {"Dt_RefValor", "Dt.Ref.Valor"}, {"ativopassivo", "Ativo Passivo"},
    {"naocobra", "Não Cobrar"}, {"litisconsorcio", "Litisconsórcio "}, {"emprestada", "Emprestada"},
    {"Anotacao_relatorio", "Anotacão Relatório"}, {"pasta_confidencial", "Pasta Confidencial"},
    {"TipoCaso", "Tipo Caso"}, {"Cod_Regra", "Código Regra Vigilo"}, {"PrcDigital", "Processo Digital"},
    {"PrcEstrategico", "Processo Estratrégico"}, {"ParteContraria", "Parte Contraria"},
    {"ValorInestimavel", "Valor Inestimável"}, {"Id_PrioridadeProc", "Cód.Nível Prioridade Processo"},
    {"Id_Hierarquia", "Cód.Hierarquia"}, {"P_ID_CLP_ID", "Código Classificação Processo"},
    {"id_pasta", "ID Pasta"}, {"UsaPluvo", "Usa Vigilo"}, {"ContratoWendal", "Contrato Wendal"},
    {"UltSincronia", "Ult.Sincronia ( Lavsync )"}, {"NumPrc1_Sonumeros", "Número Processo ( Só números )"},
};

const char* const kLogicos[] = {"Litis",     "vedado_substabelecimento", "naocobra",         "emprestada",
                                "pasta_confidencial", "PrcDigital",     "PrcEstrategico",   "ValorInestimavel",
                                "UsaPluvo"};
const char* const kMemorandos[] = {"Obs",          "OutraParte",     "Juiz",        "ADV_OUTRAPARTE",
                                   "Estrategia",   "InfComplementares", "sintese_processo", "objeto_desc",
                                   "litisconsorcio", "Anotacao_relatorio", "AnotacaoRelatorioHtml"};
const char* const kValores[] = {"ValorCausa", "ValorPCausa", "ValorCond", "ValorFinal", "risco1", "risco2"};

} // namespace

bool statusBloqueado(const QString& status)
{
    return status == QLatin1String("Inativa") || status == QLatin1String("Desaparecida") ||
           status == QLatin1String("Devolvida Cli.");
}

bool processoEncerrado(const QString& statusPrc)
{
    return statusPrc == QLatin1String("Encerrado") || statusPrc == QLatin1String("Suspenso");
}

// What a save decided before the row was written and does with it or after it.
struct Tpastas::Pendencias {
    struct Auditoria {
        QString arquivo, operacao, par1, par2, cliente;
    };
    QList<Auditoria> auditorias;
    bool inserindo = false;
    bool numeroExato = false; // the check put the key into "Número da pasta (exato)"
    QString codigo, cliente;
    QVariant faseAntiga, faseNova;
    bool faseAlterada = false;
    // Synchronisation detach of a folder whose lawyer changes.
    bool desvincula = false;
    int idPasta = 0;
    QString advogado;
    // Contract-limit mail.
    QString destinatarios, mensagem, identificacao;
    QVariant codigoConfig;

    void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                const QString& cliente = {})
    {
        auditorias.append({arquivo, operacao, par1, par2, cliente});
    }
};

Tpastas::Tpastas(const db::Database& database, int idForm, QObject* parent)
    : RecordSet(parent), m_idForm(idForm), m_pendencias(std::make_unique<Pendencias>())
{
    setDatabase(database);
    setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Codigo_Comp")});
    defineCampos();
    ligaEventos();
    db::Database db = database;
    m_vinculoTribunais = parametro("VinculoTribunais");
    m_validaProcessoRepetido = parametro("ValidaProcessoRepetidoPastas");
    m_usaPortalWeb = dados::usaPortalWeb(db);
}

Tpastas::~Tpastas() = default;

void Tpastas::setTela(TelaPastas* tela) { m_tela = tela; }

TelaPastas& Tpastas::tela() const { return m_tela ? *m_tela : m_semTela; }

// ------------------------------------------------------------------------ fields

void Tpastas::defineCampos()
{
    for (const char* n : kLogicos) addField(QString::fromLatin1(n), ColumnType::Boolean);
    for (const char* n : kMemorandos) addField(QString::fromLatin1(n), ColumnType::Text).setMemo();
    for (const char* n : kValores) addField(QString::fromLatin1(n), ColumnType::Numeric);
    for (const char* n : kSomenteLeitura) {
        Field* f = findField(QString::fromLatin1(n));
        (f ? *f : addField(QString::fromLatin1(n), ColumnType::Unknown)).setInUpdate(false);
    }
    addField(QStringLiteral("id_pasta"), ColumnType::Integer).setAutoIncrement();
    // Stamps that another user's save changes are not compared.
    for (const char* n : {"Cad_Por", "DtHoraAtualizacaoReg"})
        addField(QString::fromLatin1(n), ColumnType::Unknown).setTag(core::TagNaoComparar);
    addField(QStringLiteral("DataPrazo"), ColumnType::DateTime).setTag(core::TagNaoComparar);
    for (const char* n : kColunasRegistroPasta)
        if (!findField(QString::fromLatin1(n))) addField(QString::fromLatin1(n), ColumnType::Unknown);
    for (const Rotulo& r : kRotulos) {
        Field* f = findField(QString::fromLatin1(r.campo));
        Field& campo = f ? *f : addField(QString::fromLatin1(r.campo), ColumnType::Unknown);
        campo.setDisplayLabel(QString::fromUtf8(r.rotulo));
    }
    // Display columns of the registries and the second copy of the key.
    for (const dados::ColunaExibidaPasta& c : dados::colunasExibidasPasta())
        if (!findField(c.nome)) addField(c.nome, c.tipo).setInUpdate(false);
    for (const char* n : {"CodigoM", "Varas_Ext"}) addField(QString::fromLatin1(n), ColumnType::Text).setInUpdate(false);

    addCalculatedField(QStringLiteral("OutraParte_ext"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(texto(r.value(QStringLiteral("OutraParte"))).left(255));
    }).setSize(60);
    addCalculatedField(QStringLiteral("OutraParte_Calc"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(emUmaLinha(texto(r.value(QStringLiteral("OutraParte"))).left(255)));
    }).setSize(255);
    addCalculatedField(QStringLiteral("Observacao_Calc"), ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(emUmaLinha(texto(r.value(QStringLiteral("Obs")))));
    }).setSize(255);
    addCalculatedField(QStringLiteral("Cliente_Calc"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        try {
            const bool peloNome = diferencaDaPasta(DiferencaPasta::PastaClientePeloNome);
            QString nome = texto(r.value(peloNome ? QStringLiteral("cliente_nome") : QStringLiteral("Cliente_ext")));
            if (r.value(QStringLiteral("Litis")).toBool())
                nome = QStringLiteral("Litisconsorcio:") + nome + QStringLiteral(" e outros");
            if (nome.trimmed().isEmpty()) {
                const QString cliente = texto(r.value(QStringLiteral("Cliente")));
                if (!cliente.isEmpty()) nome = core::BuscaDescricao(cliente, 1);
            }
            return nome;
        } catch (const std::exception&) {
            return {};
        }
    }).setSize(150);
    addCalculatedField(QStringLiteral("NumPrc_ATu"), ColumnType::Text,
                       [](const db::RecordView& r) { return r.value(QStringLiteral("NumPrc1")); })
        .setSize(50);
    addCalculatedField(QStringLiteral("tempo_workflow"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QDateTime limite = r.value(QStringLiteral("PA_Work_datalimite")).toDateTime();
        if (!limite.isValid()) return {};
        const QDateTime saida = r.value(QStringLiteral("data_saida")).toDateTime();
        const QDateTime referencia = saida.isValid() ? saida : QDateTime::currentDateTime();
        return limite < referencia ? QStringLiteral("Atrasado") : QStringLiteral("Em Tempo");
    }).setSize(20);
    addCalculatedField(QStringLiteral("Polo_Ext"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QVariant v = r.value(QStringLiteral("polo"));
        if (!v.isValid() || v.isNull()) return QString();
        switch (v.toInt()) {
        case 0: return QStringLiteral("Autor");
        case 1: return QStringLiteral("Réu");
        case 2: return QStringLiteral("Parte interessada");
        case 3: return QStringLiteral("Autor/Réu");
        default: return QString();
        }
    }).setSize(15);
    addCalculatedField(QStringLiteral("ValorCausaCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_RefValor", "ValorCausa");
    });
    addCalculatedField(QStringLiteral("ValorProvavelCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_CalcPrevisto", "ValorPCausa");
    });
    addCalculatedField(QStringLiteral("ValorArbitradoCorrigido"), ColumnType::Numeric, [this](const db::RecordView& r) {
        return valorCorrigido(r, "Dt_CalcArbitrado", "ValorCond");
    });
    addLookupField(QStringLiteral("PA_Workflowstatus_Ext"), ColumnType::Text, QStringLiteral("PA_Workflowstatus"),
                   [this](const QVariant& v) {
                       return lookupTabela(QStringLiteral("Rirod_Pastas_workflow"), QStringLiteral("PW_ID"),
                                           QStringLiteral("PW_Descricao"), v);
                   })
        .setDisplayLabel(QStringLiteral("Workflows - Status"));
    addLookupField(QStringLiteral("PrioridadeProc_Ext"), ColumnType::Text, QStringLiteral("Id_PrioridadeProc"),
                   [this](const QVariant& v) {
                       return lookupTabela(QStringLiteral("Rirod_PrioridadeProc"), QStringLiteral("Id"),
                                           QStringLiteral("Descricao"), v);
                   })
        .setDisplayLabel(QStringLiteral("Nível de Prioridade do Processo"));
    addLookupField(QStringLiteral("Hierarquia_Ext"), ColumnType::Text, QStringLiteral("Id_Hierarquia"),
                   [this](const QVariant& v) {
                       return lookupTabela(QStringLiteral("Rirod_Hierarquia"), QStringLiteral("Id"),
                                           QStringLiteral("Descricao"), v);
                   })
        .setDisplayLabel(QStringLiteral("Hierarquia"));
}

QVariant Tpastas::valorCorrigido(const db::RecordView& r, const char* data, const char* valor) const
{
    const QVariant v = r.value(QString::fromLatin1(valor));
    if (!v.isValid() || v.isNull()) return {};
    const QDate de = r.value(QString::fromLatin1(data)).toDate();
    const QString indice = texto(r.value(QStringLiteral("Moeda_Correcao"))).trimmed();
    const Currency quantia = Currency::fromVariant(v);
    // A missing date or index, or a zero amount, is the amount itself.
    if (!de.isValid() || indice.isEmpty() || quantia.isZero()) return QVariant::fromValue(quantia);
    try {
        QDate ate = QDate::currentDate();
        if (core::datamGer().LeParametroLogico(QStringLiteral("CorrecaoAutomatica"))) {
            // Up to the index's latest value; in the linked-folders search an
            // index corrected by period 3 runs up to the folder's exit date.
            db::Database db = database();
            const QDate ultima = dados::ultimaDataIndice(db, indice);
            const int periodo = dados::periodoCorrecaoIndice(db, indice);
            if (m_relacionamento && periodo == 3) {
                const QDate saida = r.value(QStringLiteral("Dt_Saida")).toDate();
                ate = saida.isValid() ? saida : QDate::currentDate();
            } else if (ultima.isValid()) {
                ate = ultima;
            } else {
                return QVariant::fromValue(quantia); // no value of the index yet
            }
        }
        const std::optional<Currency> c = core::CorrigeValorMoeda(de, ate, indice, quantia);
        return c ? QVariant::fromValue(*c) : QVariant();
    } catch (const std::exception&) {
        return {};
    }
}

QVariant Tpastas::lookupTabela(const QString& tabela, const QString& chave, const QString& descricao,
                               const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    const QString k = tabela + QLatin1Char('|') + valor.toString();
    const auto it = m_lookups.constFind(k);
    if (it != m_lookups.constEnd()) return *it;
    QVariant r;
    try {
        db::Database db = database();
        r = dados::descricaoRegistro(db, tabela, chave, descricao, valor);
    } catch (const std::exception&) {
    }
    m_lookups.insert(k, r);
    return r;
}

// ------------------------------------------------------------------------ loading

void Tpastas::abre(const QString& condicao, const db::Params& params, const QString& codigoM, const QString& ordem)
{
    if (isActive()) close();
    m_relacionamento = codigoM != QLatin1String("P.Codigo_Comp");
    db::Database db = database();
    setDetailSql(QString());
    setSql(dados::sqlPastas(db, codigoM) + QStringLiteral(" WHERE ") +
           (condicao.trimmed().isEmpty() ? QStringLiteral("P.Codigo_Comp IS NULL") : condicao) +
           (ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordem));
    clearParams();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) setParam(it.key(), it.value());
    open();
}

void Tpastas::abrePesquisa(const QString& condicao, const db::Params& params, const QString& codigoM)
{
    if (isActive()) close();
    m_relacionamento = codigoM != QLatin1String("P.Codigo_Comp");
    db::Database db = database();
    QString lista = dados::sqlPastas(db, codigoM, true);
    QString registro = dados::sqlPastas(db, codigoM);
    if (m_modoExportacao) {
        // The whole record read for the current folder repeats the column
        // after P.*, so the note without quotes is the one kept.
        const QString semAspas = QStringLiteral("REPLACE(P.Anotacao_relatorio, '\"', '') AS Anotacao_relatorio");
        lista.replace(QStringLiteral("P.Anotacao_relatorio, "), semAspas + QStringLiteral(", "));
        const QString de = QStringLiteral(" FROM Rirod_Pastas P ");
        registro.insert(registro.indexOf(de), QStringLiteral(", ") + semAspas);
    }
    setSql(lista + QStringLiteral(" WHERE ") +
           (condicao.trimmed().isEmpty() ? QStringLiteral("P.Codigo_Comp IS NULL") : condicao) +
           QStringLiteral(" ORDER BY P.Codigo_Comp"));
    setDetailSql(registro + QStringLiteral(" WHERE P.Codigo_Comp = :key_codigo_comp"));
    clearParams();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) setParam(it.key(), it.value());
    open();
}

void Tpastas::abrePasta(const QString& codigo)
{
    abre(QStringLiteral("P.Codigo_Comp = :codigo_pasta"), {{QStringLiteral("codigo_pasta"), codigo}});
}

// ------------------------------------------------------------------------ events

void Tpastas::ligaEventos()
{
    onNewRecord = [this](RecordSet& rs) { novaPasta(rs); };
    afterInsert = [this](RecordSet&) { estado.pastaNova = true; };
    beforeEdit = [this](RecordSet& rs) { antesEditar(rs); };
    afterEdit = [this](RecordSet& rs) { aposEditar(rs); };
    beforeCancel = [this](RecordSet& rs) { antesCancelar(rs); };
    afterCancel = [this](RecordSet&) { estado.pastaNova = false; };
    afterOpen = [this](RecordSet& rs) { aposAbrir(rs); };
    beforePost = [this](RecordSet& rs) {
        if (!m_semVerificacao) VerificaGravacao(rs);
    };
    afterWrite = [this](RecordSet& rs) { aposEscrever(rs); };
    afterPost = [this](RecordSet& rs) { aposGravar(rs); };
}

void Tpastas::novaPasta(RecordSet&)
{
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    setValue(QStringLiteral("DataPrazo"), hoje);
    setValue(QStringLiteral("Litis"), false);
    if (!core::session().unit.isEmpty()) setValue(QStringLiteral("Unidade"), core::session().unit);
    setValue(QStringLiteral("StatusPrc"), QStringLiteral("Ativo"));
    setValue(QStringLiteral("ValorInestimavel"), false);
    setValue(QStringLiteral("TipoValorObj"), 1);
    setValue(QStringLiteral("Status"), QStringLiteral("Ativa"));
    setValue(QStringLiteral("Cad_Por"), core::session().userCode);
    if (!diferencaDaPasta(DiferencaPasta::PastaNovaSemDataCadastro)) setValue(QStringLiteral("Dt_Cad"), hoje);
    for (const char* n : {"Dtv_ChecaP_1", "Dtv_ChecaP_2", "Dtv_ChecaP_3"}) setValue(QString::fromLatin1(n), 0);
    setValue(QStringLiteral("Moeda"), QStringLiteral("R$"));
    setValue(QStringLiteral("IDForm"), m_idForm);
}

void Tpastas::antesEditar(RecordSet&)
{
    if (tela().distribuicaoEmEdicao())
        ui::warning(QStringLiteral("O registro de distribuição está em modo de edição, favor salvar ou cancelar antes."));
    const QString unidade = texto(value(QStringLiteral("Unidade"))).trimmed();
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) recusa();
}

void Tpastas::aposEditar(RecordSet&)
{
    audita(QStringLiteral("TPastas"), QStringLiteral("Alterar"), texto(value(QStringLiteral("Codigo_Comp"))),
           texto(value(QStringLiteral("Cliente"))));
    estado.pastaNova = false;
}

void Tpastas::antesCancelar(RecordSet&)
{
    audita(QStringLiteral("TPastas"), QStringLiteral("Alt.Cance"), texto(value(QStringLiteral("Codigo_Comp"))),
           texto(value(QStringLiteral("Cliente"))));
}

void Tpastas::aposAbrir(RecordSet&)
{
    m_lookups.clear();
    core::LimpaRegistraSemEditar();
}

// ------------------------------------------------------------------------ save check

void Tpastas::VerificaGravacao(RecordSet&)
{
    *m_pendencias = Pendencias();
    Pendencias& pend = *m_pendencias;
    estado.marcaInsercao.clear(); // left from a save that failed after the check
    db::Database db = database();
    const bool inserindo = state() == DataSetState::Insert;
    const bool editando = state() == DataSetState::Edit;
    const auto campo = [this](const char* n) -> Field& { return fieldByName(QString::fromLatin1(n)); };
    const auto valor = [this](const char* n) { return texto(value(QString::fromLatin1(n))); };
    const auto alterado = [&](const char* n) {
        const Field& f = campo(n);
        return !db::sameValue(f.value(), f.oldValue());
    };
    const QString chave = inserindo ? valor("Codigo") + QLatin1Char('-') + valor("Numero") : valor("Codigo_Comp");

    // 1. Another user's change since the folder was read.
    QString conflitos;
    if (core::VerificaAlteracaoConcorrente(
            *this, QStringLiteral("Rirod_Pastas"), QStringLiteral("Id_Pasta"), conflitos, true, false,
            QStringLiteral("Esta Pasta já foi alterada por outro usuário e a sua alteração não será gravada. Clique no "
                           "botão cancelar para recarregar as alterações."),
            value(QStringLiteral("id_pasta")))) {
        ui::warning(conflitos);
        recusa();
    }
    // 2. The cost sector under the user's profile rules.
    if (!core::PermitePerfilRegra(core::TipoRegraPerfil(0), valor("Setor"))) {
        ui::warning(QStringLiteral("Setor custo não permitido para o seu perfil de cliente!"));
        recusa();
    }
    // 3.
    if (inserindo) emit obrigatoriosPainelDestacados();
    // 4. Dates far in the future.
    const struct {
        const char* campo;
        const char* rotulo;
    } datas[] = {{"Dt_Cad", "Data ent."}, {"Dt_Saida", "Data fech."}, {"Dt_CalcArbitrado", "Cálculo v.arb."}};
    for (const auto& d : datas) {
        const Field& f = campo(d.campo);
        if (f.isNull() || !alterado(d.campo)) continue;
        if (!core::VerificaDataPassada(QString::fromUtf8(d.rotulo), false, false, f.asDateTime(), true)) recusa();
    }
    // 5.
    if (!core::ExisteCliente(db, valor("Cliente"))) {
        ui::warning(QStringLiteral("Cadastro de cliente não encontrado no banco de dados ! "));
        emit abaPastaPedida(true);
        recusa();
    }
    // 6. Record-level permission and the screen's mandatory fields.
    if (!core::PodeMovimentarPasta(chave, true)) recusa();
    if (!tela().camposObrigatoriosPreenchidos()) {
        emit obrigatoriosPainelRestaurados();
        recusa();
    }
    // 7. A new folder: blocked client, key in use.
    if (inserindo) {
        if (core::ClienteBloqueado(db, valor("Cliente"))) {
            ui::warning(QStringLiteral("Cliente está bloqueado, não será possível inserir uma pasta."));
            recusa();
        }
        if (ValidaCodigoComp(db, chave)) {
            ui::information(QStringLiteral("Código da pasta já está em uso, favor gerar ou informar outro código."));
            recusa();
        }
    }
    // 8. The identifier account.
    if ((inserindo || alterado("PRConta")) && !core::ContaProjetoAtiva(db, valor("Cliente"), valor("PRConta"))) {
        ui::warning(QStringLiteral("Conta identificadora inválida ou inativa. Favor verificar."));
        recusa();
    }
    // 9. The court of the current lawsuit against a changed sector (a warning).
    if (editando && m_vinculoTribunais && alterado("Setor")) {
        const QString tribunal = core::TribunalAtualPasta(chave);
        if (!tribunal.isEmpty() && !core::TribunalPermitidoSetor(db, valor("Setor"), tribunal))
            ui::warning(QStringLiteral("**ATENÇÃO**\nO Setor de Custo da pasta não é compatível com o Tribunal da "
                                       "distribuição atual."));
    }
    // 10. Status changes by hand.
    if (editando) {
        const QString statusAntigo = texto(campo("Status").oldValue());
        if (!campo("Status").oldValue().isNull() && statusAntigo != valor("Status"))
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Alt_Stat_Manual"), chave, statusAntigo,
                        valor("Status"));
        const QString processoAntigo = texto(campo("StatusPrc").oldValue());
        if (!campo("StatusPrc").oldValue().isNull() && processoAntigo != valor("StatusPrc"))
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Alt_Stat_Proc"), chave, processoAntigo,
                        valor("StatusPrc"));
    }
    // 11.
    if (inserindo) setValue(QStringLiteral("Codigo_Comp"), chave);
    // 12.
    const QString setor = valor("Setor");
    if (setor.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Obrigatório o preenchimento do setor de custo."));
        recusa();
    }
    const ConfiguracaoPasta cfg = dados::configuracaoPasta(db);
    // 13. An inactive sector.
    QString descricaoSetor;
    if (const std::optional<SetorPasta> sp = dados::setorPasta(db, setor)) {
        descricaoSetor = sp->descricao;
        if (!sp->ativo && !core::Confirma(QStringLiteral("O Setor de Custo está inativo. Deseja continuar?")))
            recusa();
        // 14. The sector's free field and its value.
        if (diferencaDaPasta(DiferencaPasta::PastaCampoLivreDoSetor)) {
            QString livre = sp->campoLivre.trimmed();
            if (livre == QLatin1String("1") || livre == QLatin1String("2") || livre == QLatin1String("3"))
                livre = QStringLiteral("Config") + livre;
            for (const char* c : {"Config1", "Config2", "Config3"})
                if (livre.compare(QString::fromLatin1(c), Qt::CaseInsensitive) == 0)
                    setValue(QString::fromLatin1(c), sp->valorCampoLivre);
        }
    }
    // 15.
    if (diferencaDaPasta(DiferencaPasta::PastaUnidadeObrigatoria) && cfg.obrigaUnidade &&
        valor("Unidade").trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo unidade é obrigatório."));
        recusa();
    }
    // 16.
    if (cfg.obrigaContrato && valor("Contrato").trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Obrigatório o preenchimento do Número do Contrato."));
        recusa();
    }
    // 17. Group codes.
    if (EhCodigoGrupo(setor)) {
        ui::warning(QStringLiteral("Nao é permitido grupos no setor de custo."));
        recusa();
    }
    if (EhCodigoGrupo(valor("Tribunal"))) {
        ui::warning(QStringLiteral("Nao é permitido grupos no tribunal."));
        recusa();
    }
    if (EhCodigoGrupo(valor("Cliente"))) {
        ui::warning(QStringLiteral("Nao são permitidos grupos em cliente."));
        recusa();
    }
    // 18. A monitoring rule needs a lawsuit.
    if (!vazio(value(QStringLiteral("Cod_Regra")))) {
        if (inserindo || !dados::pastaTemDistribuicao(db, chave)) {
            ui::warning(QStringLiteral("Favor cadastrar uma distribuição primeiro, antes de definir uma regra para o "
                                       "Vigilo!"));
            recusa();
        }
    }
    // 19.
    if (campo("naocobra").isNull()) setValue(QStringLiteral("naocobra"), false);
    // 20. The client's identifier account when the client works with accounts.
    if (valor("PRConta").trimmed().isEmpty() && dados::clienteUsaContaIdent(db, valor("Cliente")) &&
        dados::clienteTemContaIdent(db, valor("Cliente"), setor)) {
        ui::warning(diferencaDaPasta(DiferencaPasta::PastaContaComoCaso)
                        ? QStringLiteral("É necessário preencher o caso do cliente.")
                        : QStringLiteral("É necessário preencher a conta/identificador do cliente."));
        recusa();
    }
    // 21. The other party.
    {
        if (cfg.outraParteObrigatoria && cfg.setorCusto && SetorOutraParteCodificado(setor, cfg.setorOutraParte)) {
            emit memoOutraParteAjustado(MemoOutraParte::Desabilitado);
            verificaOutraParte();
        } else if (!diferencaDaPasta(DiferencaPasta::PastaMantemMemoOutraParte)) {
            emit memoOutraParteAjustado(parametro("UsaTabelaOutraParte") ? MemoOutraParte::SomenteLeitura
                                                                         : MemoOutraParte::Editavel);
        }
    }
    // 22. Folder and process status go together.
    if (cfg.segAltaPastas && core::acessoPermitido(core::access::PastaStatus, false)) vinculaStatus();
    // 23. An empty description made from the project type (and the client and process).
    const int descricaoAutomatica = ValorDiferenca(instalacao(), DiferencaPasta::PastaDescricaoAutomatica);
    if (descricaoAutomatica > 0 && valor("Descricao").trimmed().isEmpty()) {
        const QString tipo = valor("TipoP");
        QString descricao = tipo.isEmpty() ? QString() : dados::descricaoTipoProjeto(db, tipo);
        if (descricaoAutomatica == 2) {
            QString cliente = valor("Cliente_ext");
            if (cliente.isEmpty()) cliente = dados::razaoCliente(db, valor("Cliente"));
            descricao = cliente + QStringLiteral(", ") + descricao;
            const QString processo = core::NumeroProcessoExibido(valor("NumPrc1"), valor("NumPrc2"), valor("NumPrc3"),
                                                                 valor("NumPrc4"), cfg.usaNovaDistribuicao);
            if (!processo.isEmpty()) descricao += QStringLiteral(", ") + processo;
        }
        setValue(QStringLiteral("Descricao"), descricao);
    }
    // 24.
    if (inserindo) {
        estado.marcaInsercao = QStringLiteral("Insert");
        if (tela().marcaSemNumero()) {
            emit numeroPastaExatoDefinido(chave);
            pend.numeroExato = true;
        }
    } else if (cfg.pastaVObjeto > 0 && ganchosPasta().VerificaValoresObjetos) {
        ganchosPasta().VerificaValoresObjetos(*this);
    }
    emit marcaSemNumeroLimpa();
    // 25. Court divisions.
    if (cfg.varaSeparada) {
        ajustaVaras();
    } else {
        for (const char* sufixo : {"", "_1", "_2", "_3", "_4"}) {
            const QString vara = texto(value(QStringLiteral("Varas") + QString::fromLatin1(sufixo)));
            const QString tipoCampo = QStringLiteral("cod_varas") + QString::fromLatin1(sufixo);
            const QString numeroCampo = QStringLiteral("num_varas") + QString::fromLatin1(sufixo);
            // An empty division, or one no longer registered, has no type and number.
            const int numero = vara.trimmed().isEmpty() ? -1 : core::NumeroDaVara(vara);
            setValue(tipoCampo, numero < 0 ? QVariant() : core::TipoDaVara(vara));
            setValue(numeroCampo, numero < 0 ? QVariant() : QVariant(numero));
        }
    }
    // 26. Process numbers other folders carry.
    verificaNumerosProcesso();
    // 27. The pole, and a deadline for a defendant.
    if (inserindo && diferencaDaPasta(DiferencaPasta::PastaPoloObrigatorio)) {
        if (campo("polo").isNull()) {
            ui::warning(QStringLiteral("Deve ser informado o Pólo."));
            recusa();
        }
        if (campo("polo").asInt() == 1 &&
            ui::confirm(QStringLiteral("Deseja criar um prazo para a pasta?"), QStringLiteral("Prazo/Agenda"))) {
            if (core::AgendaPrazos* agenda = core::service<core::AgendaPrazos>())
                agenda->IniciaExt(QString(), valor("Advogado"), 0, -1, QString(), 0, QStringLiteral("inserir"), chave);
            else
                ui::information(core::notAvailableMessage());
        }
    }
    // 28. A client reference another folder carries.
    const QString referencia = valor("RefCliente").trimmed();
    if (parametro("IdentClienteSequencial") && !referencia.isEmpty() && core::ExisteRefCliente(db, referencia, chave)) {
        if (ui::confirm(QStringLiteral("Número do Identificador do Cliente já existe !\nDeseja gerar um novo ?"),
                        QStringLiteral("Novo Código"), ui::PromptKind::Warning)) {
            try {
                setValue(QStringLiteral("RefCliente"), QString::number(core::NumeraIdentCliente(db)));
            } catch (const ui::Abort&) {
            }
            recusa(); // saved again by the user with the new reference
        }
    }
    // 29 runs after the row is written (aposEscrever).
    // 30. The lawyer of a synchronised folder.
    if (editando && !valor("chaveSync").trimmed().isEmpty() && alterado("Advogado")) verificaAdvogadoSincronia();
    // 31. Clean-up and stamps.
    if (valor("OutraParte").trimmed().isEmpty() && !campo("OutraParte").isNull())
        setValue(QStringLiteral("OutraParte"), QVariant());
    const QDateTime agora = CarimbaAtualizacao(*this);
    setValue(QStringLiteral("user_update"), core::session().userCode);
    setValue(QStringLiteral("date_update"), agora);
    setValue(QStringLiteral("NumPrc1_Sonumeros"), core::ApenasNumeros(valor("NumPrc1")));
    estado.ultimoCodigoGravado = valor("Codigo_Comp");
    if (inserindo) {
        if (tela().exibeUltimasInseridas()) {
            const QString lista = tela().ultimasInseridas();
            const QString cotado = QLatin1Char('\'') + valor("Codigo_Comp") + QLatin1Char('\'');
            emit ultimasInseridasDefinidas(lista.isEmpty() ? cotado : lista + QStringLiteral(", ") + cotado);
        } else {
            emit ultimasInseridasDefinidas(QString());
        }
        estado.descricaoSetorNova = descricaoSetor;
    }
    // 32. The contract's folder limit (the mail goes with the row).
    if (inserindo || alterado("Contrato")) verificaLimiteContrato();
    // 33. The report annotation.
    ajustaAnotacao();

    pend.inserindo = inserindo;
    pend.codigo = valor("Codigo_Comp");
    pend.cliente = valor("Cliente");
    pend.faseAlterada = alterado("FaseP");
    pend.faseAntiga = campo("FaseP").oldValue();
    pend.faseNova = campo("FaseP").value();
}

void Tpastas::verificaOutraParte()
{
    const QString codigo = texto(value(QStringLiteral("OutraParte_Tab"))).trimmed();
    if (codigo.isEmpty()) {
        emit codigoOutraPartePedido();
        ui::warning(QStringLiteral("É necessário preencher o Cód. Outra Parte."));
        recusa();
    }
    db::Database db = database();
    // The party is read from the registry by its code (the screen's check
    // reads it the same way).
    const std::optional<QHash<QString, QVariant>> q = BuscaOutraParteCadastrada(db, codigo);
    if (!q) {
        ui::information(QStringLiteral("Código: ") + codigo + QStringLiteral(" não cadastrado."));
        emit codigoOutraPartePedido();
        recusa();
    }
    const auto coluna = [&](const char* nome) -> QString {
        const QVariant v = q->value(QString::fromLatin1(nome).toLower());
        if (!v.isValid() || v.isNull()) return {};
        if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    };
    const QString outraParte =
        QStringLiteral("Código    :  ") + coluna("Codigo") + QStringLiteral(" - Descrição :  ") + coluna("Descricao") +
        QStringLiteral(" - Data Nasc :  ") + coluna("DataNasc") + QStringLiteral(" - Nº C.I.   :  ") + coluna("NumCI") +
        QStringLiteral(" - Data Expedição : ") + coluna("DataExp") + QStringLiteral(" - Orgão Expedidor : ") +
        coluna("OrgExp") + QStringLiteral(" - Nome Pai  :  ") + coluna("NomePai") + QStringLiteral(" - Nome Mãe  :  ") +
        coluna("NomeMae") + QStringLiteral(" - Endereço  :  ") + coluna("Endereco") + QStringLiteral(" - Bairro : ") +
        coluna("Bairro") + QStringLiteral(" - Cidade : ") + coluna("Cidade") + QStringLiteral(" - CEP : ") +
        coluna("Cep") + QStringLiteral(" - UF : ") + coluna("UF") + QStringLiteral(" - Telefone :") + coluna("Fone");
    setValue(QStringLiteral("OutraParte"), outraParte);
}

void Tpastas::vinculaStatus()
{
    Pendencias& pend = *m_pendencias;
    const QString codigo = texto(value(QStringLiteral("Codigo_Comp")));
    const QString status = texto(value(QStringLiteral("Status")));
    const QString processo = texto(value(QStringLiteral("StatusPrc")));
    if (estado.pastaBloqueada) {
        if (!processoEncerrado(processo) && ui::confirm(QStringLiteral("Deseja também bloquear o processo?"))) {
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Bloquear Processo"), codigo, processo,
                        QStringLiteral("Encerrado"));
            setValue(QStringLiteral("StatusPrc"), QStringLiteral("Encerrado"));
        }
    } else if (estado.processoEncerrado) {
        if (!statusBloqueado(status) && processoEncerrado(processo) &&
            ui::confirm(QStringLiteral("Deseja também bloquear a pasta?"))) {
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Bloquear Pasta"), codigo, status,
                        QStringLiteral("Inativa"));
            setValue(QStringLiteral("Status"), QStringLiteral("Inativa"));
        }
    } else if (statusBloqueado(status) && processo == QLatin1String("Ativo")) {
        if (ui::confirm(QStringLiteral("Deseja também ativar pasta?"))) {
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Ativar Pasta"), codigo, status,
                        QStringLiteral("Ativa"));
            setValue(QStringLiteral("Status"), QStringLiteral("Ativa"));
        }
    } else if (status == QLatin1String("Ativa") && processoEncerrado(processo)) {
        if (ui::confirm(QStringLiteral("Deseja também ativar processo?"))) {
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Ativar Processo"), codigo, processo,
                        QStringLiteral("Ativo"));
            setValue(QStringLiteral("StatusPrc"), QStringLiteral("Ativo"));
        }
    }
}

void Tpastas::ajustaVaras()
{
    db::Database db = database();
    for (const char* sufixo : {"", "_1", "_2", "_3", "_4"}) {
        const QString s = QString::fromLatin1(sufixo);
        const QString tipo = texto(value(QStringLiteral("cod_varas") + s)).trimmed();
        if (tipo.isEmpty()) {
            setValue(QStringLiteral("Varas") + s, QVariant());
            continue;
        }
        const QString descricao = dados::descricaoTipoVara(db, tipo);
        const QVariant numero = value(QStringLiteral("num_varas") + s);
        setValue(QStringLiteral("Varas") + s,
                 core::LocalizaOuCriaVara(db, tipo, descricao, numero.isNull() ? QString() : numero.toString()));
    }
}

void Tpastas::verificaNumerosProcesso()
{
    db::Database db = database();
    const QString codigo = texto(value(QStringLiteral("Codigo_Comp")));
    const ConfiguracaoPasta cfg = dados::configuracaoPasta(db);
    if (!cfg.usaNovaDistribuicao) {
        for (const char* n : {"NumPrc1", "NumPrc2", "NumPrc3"}) {
            const QString numero = texto(value(QString::fromLatin1(n)));
            if (numero.trimmed().isEmpty()) continue;
            setValue(QString::fromLatin1(n), core::VerificaNumerosProcessoPasta(db, codigo, numero));
        }
    } else if (m_validaProcessoRepetido && !texto(value(QStringLiteral("NumPrc1"))).trimmed().isEmpty()) {
        const QString atual = core::NumeroProcessoAtualPasta(codigo);
        if (!atual.trimmed().isEmpty())
            setValue(QStringLiteral("NumPrc1"), core::ConfirmaProcessoRepetido(db, codigo, atual));
    }
}

void Tpastas::verificaAdvogadoSincronia()
{
    const QString novo = texto(value(QStringLiteral("Advogado")));
    const QString anterior = texto(fieldByName(QStringLiteral("Advogado")).oldValue());
    core::SincronizacaoPastas* sync = core::service<core::SincronizacaoPastas>();
    if (!sync) {
        // Without the synchronisation the folder could not be detached.
        ui::error(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        recusa();
    }
    if (!sync->advogadoSincronizado(novo, anterior)) return;
    if (!core::acessoPermitido(core::access::PastaAdvogadoSincronia, false)) {
        ui::warning(QStringLiteral("Usuário sem permissão para alterar o advogado de uma pasta em sincronia !"));
        recusa();
    }
    if (!ui::confirm(QStringLiteral("Este registro faz parte de uma sincronização, deseja realmente alterar o advogado "
                                    "da pasta ?\nIsso vai cancelar a sincronização da pasta !"),
                     QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        recusa();
    Pendencias& pend = *m_pendencias;
    pend.desvincula = true;
    pend.idPasta = value(QStringLiteral("id_pasta")).toInt();
    pend.advogado = novo;
    pend.audita(QStringLiteral("TSync"), QStringLiteral("Alterar"), texto(value(QStringLiteral("chaveSync"))), novo);
}

void Tpastas::verificaLimiteContrato()
{
    db::Database db = database();
    const QString contrato = texto(value(QStringLiteral("Contrato"))).trimmed();
    const QString codigo = texto(value(QStringLiteral("Codigo_Comp")));
    const QString destinatarios = core::VerificaLimitePastasContrato(db, contrato, QStringLiteral("EmailAlerta"), codigo);
    if (destinatarios.isEmpty()) return;
    const LimiteContratoPasta limite = dados::limiteContratoPasta(db, contrato, codigo);
    Pendencias& pend = *m_pendencias;
    pend.codigoConfig = limite.codigoConfig;
    pend.destinatarios = destinatarios;
    pend.identificacao = texto(value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(value(QStringLiteral("Numero")));
    const auto linha = [](const QString& rotulo, const QString& v) {
        return QStringLiteral("<p>") + rotulo + QStringLiteral("<b>") + v.toHtmlEscaped() + QStringLiteral("</b></p>");
    };
    pend.mensagem =
        QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 12px; background-color: #E0FFFF;\">"
                       "<p><b>Atenção!</b></p>"
                       "<p>Informamos que o limite de pastas cadastradas por contrato foi atingido e ultrapassado.</p>") +
        linha(QStringLiteral("Cliente: "), BuscaNomeCliente(texto(value(QStringLiteral("Cliente"))))) +
        linha(QStringLiteral("Contrato: "), contrato) + linha(QStringLiteral("Pasta: "), pend.identificacao) +
        linha(QStringLiteral("Limite de Pastas do contrato: "), limite.limite) +
        linha(QStringLiteral("Pastas cadastradas para o contrato: "), QString::number(limite.cadastradas)) +
        QStringLiteral("</body></html>");
}

void Tpastas::ajustaAnotacao()
{
    const Field& f = fieldByName(QStringLiteral("Anotacao_relatorio"));
    if (db::sameValue(f.value(), f.oldValue())) return;
    if (m_usaPortalWeb) {
        QString anotacao = texto(f.value()).toHtmlEscaped();
        anotacao.replace(QLatin1String("\r\n"), QLatin1String("</p><p>"));
        anotacao.replace(QLatin1Char('\r'), QLatin1String("</p><p>"));
        anotacao.replace(QLatin1Char('\n'), QLatin1String("</p><p>"));
        setValue(QStringLiteral("AnotacaoRelatorioHtml"), QStringLiteral("<p>") + anotacao + QStringLiteral("</p>"));
    }
    if (state() == DataSetState::Edit)
        m_pendencias->audita(QStringLiteral("TPastas"), QStringLiteral("Alterar"), texto(value(QStringLiteral("Codigo_Comp"))),
                             QStringLiteral("Anotação Relatório"), QStringLiteral("Conteúdo alt."));
}

// ------------------------------------------------------------------------ with the row

void Tpastas::aposEscrever(RecordSet&)
{
    Pendencias& pend = *m_pendencias;
    db::Database db = database();
    const QString codigo = texto(value(QStringLiteral("Codigo_Comp")));
    // The first physical folder of a new folder.
    if (state() == DataSetState::Insert && estado.pastaNova)
        dados::inserePastaFisicaInicial(db, codigo, estado.descricaoSetorNova);
    // The monitoring rule of the folder.
    if (ganchosPasta().AtualizaRegraVigilo) ganchosPasta().AtualizaRegraVigilo(*this, db);
    // The synchronised folder leaves the synchronisation.
    if (pend.desvincula) {
        core::SincronizacaoPastas* sync = core::service<core::SincronizacaoPastas>();
        emit esperaIniciada(QStringLiteral("ATUALIZANDO REGRAS DO Lavsync....."));
        try {
            if (!sync) throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
            sync->desvinculaPasta(db, pend.idPasta, pend.advogado);
        } catch (const db::DbError& e) {
            emit esperaEncerrada(QStringLiteral("Fechando..."));
            if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
            throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        } catch (const ErroGravacaoPasta&) {
            emit esperaEncerrada(QStringLiteral("Fechando..."));
            throw;
        } catch (const std::exception&) {
            emit esperaEncerrada(QStringLiteral("Fechando..."));
            throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        }
        emit esperaEncerrada(QStringLiteral("Fechando..."));
    }
    // The contract-limit mail, queued with the folder.
    if (!pend.destinatarios.isEmpty())
        dados::enfileiraAvisoPasta(db, {pend.destinatarios, QStringLiteral("Limite de pastas por contrato atingido"),
                                        pend.mensagem, core::session().userCode, pend.identificacao,
                                        pend.codigoConfig});
}

void Tpastas::aposGravar(RecordSet&)
{
    Pendencias& pend = *m_pendencias;
    for (const Pendencias::Auditoria& a : std::as_const(pend.auditorias))
        audita(a.arquivo, a.operacao, a.par1, a.par2, a.cliente);
    if (pend.faseAlterada)
        core::AuditaCampo(pend.faseAntiga, pend.faseNova, QStringLiteral("Rirod_Pastas"),
                          pend.inserindo ? QStringLiteral("I") : QStringLiteral("A"), core::session().userCode,
                          QStringLiteral("Fase Projeto"), pend.codigo);
    // 1.
    if (estado.marcaInsercao == QLatin1String("Insert"))
        audita(QStringLiteral("TPastas"), QStringLiteral("Inserir"), estado.ultimoCodigoGravado, pend.cliente);
    audita(QStringLiteral("TPastas"), QStringLiteral("Gravar"), estado.ultimoCodigoGravado, pend.cliente);
    // 2. The last inserted folders are listed by the search.
    if (estado.marcaInsercao == QLatin1String("Insert") && tela().exibeUltimasInseridas())
        estado.ultimoCodigoGravado.clear();
    estado.marcaInsercao.clear();
    // 3.
    const QString codigo = estado.ultimoCodigoGravado;
    if (isEmpty() && !codigo.isEmpty()) {
        emit numeroPastaExatoDefinido(codigo);
        if (!tela().pesquisaVisivel()) emit pesquisaDetalhadaPedida();
    }
    // 4. Back to the saved folder, through the search when needed.
    if (codigo.isEmpty() || !locate(QStringLiteral("Codigo_Comp"), codigo, CaseInsensitive)) {
        emit pesquisaPedida();
        // Without a screen the search is the folder itself.
        if (!m_tela && !pend.codigo.isEmpty()) abrePasta(pend.codigo);
    }
    // 6.
    if (!codigo.isEmpty()) locate(QStringLiteral("Codigo_Comp"), codigo, CaseInsensitive);
    estado.ultimoCodigoGravado.clear();
    informaQuantidade(recordCount());
    emit obrigatoriosPainelRestaurados();
    emit acoesWorkflowExpiradas();
}

void Tpastas::trataErroGravacao(const std::exception& e)
{
    if (dynamic_cast<const ui::Abort*>(&e)) return;
    if (const auto* proprio = dynamic_cast<const ErroGravacaoPasta*>(&e)) {
        ui::error(proprio->texto());
        return;
    }
    if (core::TrataErroRede(nullptr, e)) return;
    if (const auto* dbe = dynamic_cast<const db::DbError*>(&e); dbe && dbe->kind() == db::ErrorKind::UniqueViolation) {
        ui::warning(QStringLiteral("O código desta pasta já está sendo utilizado em outra pasta. Gere outro código e "
                                   "tente gravar novamente."));
        return;
    }
    if (dynamic_cast<const db::RecordNotFound*>(&e)) {
        ui::error(QStringLiteral("Essa pasta foi alterada por outro usuário antes de você. Cancele suas alterações, "
                                 "para carregar as mudanças feitas pelo outro usuário e depois faça suas alterações "
                                 "novamente."));
        return;
    }
    ui::error(QStringLiteral("Ocorreu um erro na gravação da pasta. Verifique e tente novamente. Erro: ") +
              ui::exceptionText(e));
}

// ------------------------------------------------------------------------ commands

bool Tpastas::Gravar()
{
    if (!isEditing()) return false;
    db::Database db = database();
    if (state() == DataSetState::Insert) {
        const QString chave = texto(value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(value(QStringLiteral("Numero")));
        if (ValidaCodigoComp(db, chave)) {
            if (ui::confirm(QStringLiteral("Atenção o código da pasta já está cadastrado no banco de dados !\nDeseja "
                                           "gerar um novo código de pasta automático ?"),
                            QStringLiteral("Código Comp")))
                emit numeracaoPedida();
            return false;
        }
    }
    if (!core::acessoPermitido(core::access::PastaIncluir, true)) return false;
    estado.pastaBloqueada = statusBloqueado(texto(value(QStringLiteral("Status"))));
    estado.processoEncerrado = processoEncerrado(texto(value(QStringLiteral("StatusPrc"))));
    core::DefineChaveGravacao(*this, QStringLiteral("id_pasta"));
    const QString codigoAntes = texto(value(QStringLiteral("Codigo_Comp")));
    if (!core::SalvaDataSet(*this, QStringLiteral("Rirod_Pastas"), true,
                            [this](const std::exception& e) { trataErroGravacao(e); }))
        return false;
    aposGravarBotao(db, m_pendencias->codigo.isEmpty() ? codigoAntes : m_pendencias->codigo);
    return true;
}

void Tpastas::aposGravarBotao(db::Database& db, const QString& codigo)
{
    estado.pastaNova = false;
    if (ganchosPasta().AtualizaTitulo) {
        try {
            ganchosPasta().AtualizaTitulo(db, codigo);
        } catch (const std::exception& e) {
            ui::reportException(this, e);
        }
    }
    if (isEmpty()) emit pesquisaPedida();
}

bool Tpastas::GravarNumerada()
{
    if (state() != DataSetState::Insert) return Gravar();
    if (!core::acessoPermitido(core::access::PastaIncluir, true)) return false;
    estado.pastaBloqueada = statusBloqueado(texto(value(QStringLiteral("Status"))));
    estado.processoEncerrado = processoEncerrado(texto(value(QStringLiteral("StatusPrc"))));
    core::DefineChaveGravacao(*this, QStringLiteral("id_pasta"));
    db::Database db = database();
    bool primeira = true;
    bool verificado = false; // the save check ran (a write was tried)
    bool gravou = false;
    const auto numera = [&](QString& codigo, QString& numero) {
        if (primeira) {
            primeira = false;
            codigo = texto(value(QStringLiteral("Codigo")));
            numero = texto(value(QStringLiteral("Numero")));
            // Still free: the key "&Numerar" gave is tried first.
            if (!ValidaCodigoComp(db, codigo + QLatin1Char('-') + numero)) return true;
        }
        codigo = texto(value(QStringLiteral("Cliente")));
        return core::NumeraPastaMascara(db, codigo, numero,
                                        core::DadosPasta{texto(value(QStringLiteral("TipoP"))),
                                                         texto(value(QStringLiteral("UF"))),
                                                         texto(value(QStringLiteral("Tribunal"))),
                                                         texto(value(QStringLiteral("Setor")))});
    };
    const auto grava = [&](const QString& codigo, const QString& numero) {
        const QString chave = codigo + QLatin1Char('-') + numero;
        const QString antiga = texto(value(QStringLiteral("Codigo_Comp")));
        if (antiga != chave) {
            setValue(QStringLiteral("Codigo"), codigo);
            setValue(QStringLiteral("Numero"), numero);
            setValue(QStringLiteral("Codigo_Comp"), chave);
        }
        if (verificado && antiga != chave) {
            // What the check remembered of the key it saw follows the new key.
            if (!estado.ultimoCodigoGravado.isEmpty()) estado.ultimoCodigoGravado = chave;
            m_pendencias->codigo = chave;
            const QString lista = tela().ultimasInseridas();
            const QString cotadaAntiga = QLatin1Char('\'') + antiga + QLatin1Char('\'');
            if (lista.contains(cotadaAntiga)) {
                QStringList itens = lista.split(QStringLiteral(", "));
                for (QString& i : itens)
                    if (i == cotadaAntiga) i = QLatin1Char('\'') + chave + QLatin1Char('\'');
                emit ultimasInseridasDefinidas(itens.join(QStringLiteral(", ")));
            }
            if (m_pendencias->numeroExato) emit numeroPastaExatoDefinido(chave);
        }
        m_semVerificacao = verificado;
        std::optional<db::DbError> repetida;
        try {
            gravou = core::SalvaDataSet(*this, QStringLiteral("Rirod_Pastas"), true, [&](const std::exception& e) {
                const auto* d = dynamic_cast<const db::DbError*>(&e);
                if (d && d->kind() == db::ErrorKind::UniqueViolation && state() == DataSetState::Insert)
                    repetida = *d;
                else
                    trataErroGravacao(e);
            });
        } catch (...) {
            m_semVerificacao = false;
            throw;
        }
        m_semVerificacao = false;
        if (repetida) {
            verificado = true;
            throw *repetida; // numbered again by GravaPastaNumerada
        }
    };
    try {
        if (!core::GravaPastaNumerada(db, numera, grava)) return false;
    } catch (const db::DbError& e) {
        trataErroGravacao(e);
        return false;
    }
    if (!gravou) return false;
    aposGravarBotao(db, texto(value(QStringLiteral("Codigo_Comp"))));
    return true;
}

bool Tpastas::Apagar()
{
    if (!isActive() || isEmpty() || isEditing()) return false;
    db::Database db = database();
    const QString codigo = texto(value(QStringLiteral("Codigo_Comp")));
    const QString cliente = texto(value(QStringLiteral("Cliente")));
    const int idPasta = value(QStringLiteral("id_pasta")).toInt();
    const bool comRegistros = parametro("PermiteExcluirPastaComRegistro");
    const QList<ParticipanteExclusaoPasta> participantes = participantesExclusaoPasta();
    const auto guardas = [&](int etapa) {
        for (const ParticipanteExclusaoPasta& p : participantes) {
            if (p.etapa != etapa || !p.podeExcluir || p.podeExcluir(db, codigo, idPasta)) continue;
            if (!p.mensagemRecusa.isEmpty()) ui::warning(p.mensagemRecusa);
            return false;
        }
        return true;
    };
    // 2. Rows that keep the folder, as the folder data module counts them.
    if (!comRegistros) {
        core::DadosPastas* dados = core::service<core::DadosPastas>();
        if (!dados) {
            ui::information(core::notAvailableMessage());
            return false;
        }
        QString restricoes;
        if (!dados->VerificaDependenciasPasta(codigo, restricoes)) {
            ui::warning(QStringLiteral("Não foi permitido excluir a pasta devido as seguintes restrições : \n") + restricoes);
            return false;
        }
    }
    // 3.
    const QString unidade = texto(value(QStringLiteral("Unidade"))).trimmed();
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return false;
    // 4. Synchronisation.
    if (!guardas(4)) return false;
    // 5.
    if (!core::PodeMovimentarPasta(codigo, true)) return false;
    // 6. Receivables and other owners' guards.
    if (!guardas(6)) return false;
    // 7. Access and the confirmations.
    const QString confirmacaoCurta =
        QStringLiteral("Apagar este registro, esta operação vai apagar também todos os registros associados a este?");
    bool confirmado = false;
    const int acessoProprio = ValorDiferenca(instalacao(), DiferencaPasta::PastaExclusaoAcesso);
    if ((acessoProprio == 1 && core::acessoPermitido(core::access::PastaApagarPirk, false)) ||
        (acessoProprio == 2 && core::acessoPermitido(core::access::PastaApagarErlum, false))) {
        confirmado = ui::confirm(confirmacaoCurta);
    } else if (acessoProprio != 3) {
        if (!core::acessoPermitido(core::access::PastaApagar, true)) return false;
        confirmado = ui::confirm(QStringLiteral("Deseja apagar este registro? Esta operação vai apagar também todos os "
                                                "registros associados a este! Confirma?"));
    } else {
        if (!core::acessoPermitido(core::access::PastaApagarSarvek, true)) return false;
        confirmado = ui::confirm(confirmacaoCurta);
    }
    if (!confirmado) return false;
    if (!ui::confirm(QStringLiteral("**ATENÇÃO**\nTem certeza que deseja apagar TODA A PASTA? Ela não poderá ser "
                                    "recuperada."),
                     {}, ui::PromptKind::Warning))
        return false;
    // 8-9. Everything that hangs on the folder and the folder row, together.
    if (diferencaDaPasta(DiferencaPasta::PastaExclusaoMarcada)) estado.excluindo = true;
    bool apagada = false;
    try {
        db::Transaction t(db);
        ApagaDependentesPasta(db, codigo, idPasta);
        if (core::ApagaDataSet(*this, false)) {
            t.commit();
            apagada = true;
        }
    } catch (const std::exception& e) {
        if (!core::TrataErroRede(nullptr, e)) ui::reportException(this, e);
    }
    estado.excluindo = false;
    if (!apagada) {
        // The rolled-back row is shown again.
        try {
            refresh();
        } catch (const std::exception&) {
        }
        return false;
    }
    audita(QStringLiteral("TPastas"), QStringLiteral("Apagar"), codigo, cliente);
    try {
        refresh();
    } catch (const std::exception&) {
    }
    informaQuantidade(recordCount());
    // 10.
    if (comRegistros) {
        ui::information(diferencaDaPasta(DiferencaPasta::PastaExclusaoAvisoCurto)
                            ? QStringLiteral("Os registros foram apagados, Fichas Tempo, Debites e prazos foram mantidos "
                                             "por segurança. Se desejar apague-os manualmente")
                            : QStringLiteral("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos "
                                             "por segurança. Se desejar, apague-os manualmente."));
        emit pesquisaPedida();
    }
    return true;
}

// ------------------------------------------------------------------------ helpers

QString ClientesContaIdent(const QString& conta)
{
    const QStringList clientes = dados::clientesAtivosContaIdent(core::database(), conta);
    if (clientes.size() == 1) return clientes.first();
    QStringList cotados;
    for (const QString& c : std::as_const(clientes)) cotados << QLatin1Char('\'') + c + QLatin1Char('\'');
    return cotados.join(QStringLiteral(", "));
}

GanchosPasta& ganchosPasta()
{
    static GanchosPasta g;
    return g;
}

} // namespace lavrix::folders
