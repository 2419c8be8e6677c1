#include "case_intake/rules/configuracaowendal.h"

#include "case_intake/data/configwendaldados.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"

#include <stdexcept>

namespace lavrix::case_intake {

namespace {

QString cr(const char* t) { return QString::fromUtf8(t); }

} // namespace

ResultadoConfigWendal GravaConfiguracaoWendal(db::Database& db, const ConfigWendal& c, const QString& usuario)
{
    if (c.cliente.trimmed().isEmpty()) return {false, cr("Favor selecionar o cliente !")};
    const ComandoConfigWendal cmd = ComandoGravaConfigWendal(db, c, usuario);
    try {
        db.exec(cmd.sql, cmd.parametros);
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        core::GravaLog(QString(), QString(), cr("Erro ao gravar registro - ConfigWendal : ") + msg);
        core::GravaLog(QString(), QString(), cr("  -> ") + core::MontaSQLParametros(cmd.sql, cmd.parametros));
        return {false, cr("Erro ao gravar registro : ") + msg};
    }
    return {true, c.codigo == 0 ? cr("Registro incluido com sucesso !") : cr("Registro alterado com sucesso !")};
}

ResultadoConfigWendal ClonaConfiguracaoWendal(db::Database& db, qint64 origem, const QString& cliente, const QString& usuario)
{
    if (origem == 0) return {false, cr("Configuração originada não encontrado !")};
    if (cliente.trimmed().isEmpty()) return {false, cr("Cliente para a nova configuração não encontrado !")};
    const ComandoConfigWendal cmd = ComandoClonaConfigWendal(origem, cliente, usuario);
    try {
        db.exec(cmd.sql, cmd.parametros);
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        core::GravaLog(QString(), QString(), cr("Erro ao gerar clone de configuração : ") + msg);
        core::GravaLog(QString(), QString(), cr("  - > ") + core::MontaSQLParametros(cmd.sql, cmd.parametros));
        return {false, cr("Erro ao gerar clone da configuração.")};
    }
    return {true, cr("Configuração criada com sucesso !")};
}

const std::vector<std::pair<const char*, const char*>>& ParametrosMigracaoWendal()
{
    static const std::vector<std::pair<const char*, const char*>> lista{
        {"contrato", "ImportacaoWendalContrato"},
        {"descricao", "ImportacaoWendalDescricao"},
        {"responsavel", "ImportacaoWendalResponsavel"},
        {"advogado_socio", "ImportacaoWendalAdvogadoSocio"},
        {"status_cliente", "ImportacaoWendalStatusCliente"},
        {"unidade", "ImpWendalUnidade"},
        {"tipo_projeto", "ImportacaoWendalTipoProjProc"},
        {"fase_projeto", "ImportacaoWendalFaseProjProc"},
        {"rito", "ImportacaoWendalRito"},
        {"esfera", "ImportacaoWendalEsferas"},
        {"uf", "ImportacaoWendalUF"},
        {"comarca", "ImportacaoWendalComarca"},
        {"tribunal", "ImportacaoWendalTribunalLocal"},
        {"instancia", "ImportacaoWendalInstancia"},
        {"objeto", "ImportacaoWendalObjeto"},
        {"possibilidade_perda", "ImportacaoWendalPossibPerda"},
        {"descricao_objeto", "ImportacaoWendalDescricaoObjetos"},
        {"anotacao_relatorio", "ImpWendalAnotacaoRelatorio"},
        {"mov_financeira", "ImportacaoWendalMovFinanceira"},
        {"descricao_mov_financeira", "ImportacaoWendalDescricaoMovFin"},
        {"mov_processual", "ImportacaoWendalMovProcessual"},
        {"descricao_mov_processual", "ImportacaoWendalDescricaoMovProc"},
        {"mov_processo_encerrado", "ImportacaoWendalMovProcEncerrado"},
        {"descricao_mov_encerrado", "ImportacaoWendalDescricaoMovEnc"},
        {"entidade", "ImpWendalEntidade"},
        {"associado", "ImpWendalAssociado"},
        {"unidade_negocio", "ImpWendalUnidadeNegocio"},
        {"mascara_num_processo", "ImpWendalStringNumPrc"},
        {"mascara_pasta", "ImportacaoWendalMascara"},
        {"cpfcnpj", "ImpWendalCPFCNPJ"},
        {"codigo_Keltra", "ImpWendalCodIdentKeltra"},
        {"ident_servico", "ImpWendalIDentServico"},
        {"tipo_lan_fat_aluno", "ImportacaoWendalTipoLanFatAluno"},
        {"tipo_lan_fat_hono", "ImportacaoWendalTipoLanFatHonor"},
        {"tipo_lan_fat_bol_rec", "ImportacaoWendalTipoLanBoletoRec"},
        {"tipo_lan_fat_bol_pag", "ImportacaoWendalTipoLanBoletoPag"},
        {"tipo_lan_repasse", "ImportacaoWendalTipoLanRepasse"},
        {"tipo_lan_juros_hono", "ImportacaoWendalTipoLanJurosHono"},
        {"tipo_lan_juros_repasse", "ImportacaoWendalTipoLanJurosWendal"},
        {"tipo_lan_juros_pagar", "ImportacaoWendalTipoLanPgJurosWendal"},
        {"setor", "ImportacaoWendalTipoLanSetor"},
        {"banco", "ImportacaoWendalFornecBoleto"},
        {"tipo_lan_IRRF", "ImportacaoWendalRetIRRF"},
        {"tipo_lan_PIS", "ImportacaoWendalRetPIS"},
        {"tipo_lan_COFINS", "ImportacaoWendalRetCOFINS"},
        {"tipo_lan_CSLL", "ImportacaoWendalRetCSLL"},
        {"tipo_lan_ISS", "ImportacaoWendalRetISS"},
        {"tipo_lan_INSS", "ImportacaoWendalRetINSS"},
    };
    return lista;
}

bool PrecisaMigrarConfigWendal(db::Database& db)
{
    return ContaConfigWendal(db) == 0 && !LeParametroWendal(db, cr("ImportacaoWendalCliente")).trimmed().isEmpty();
}

ResultadoConfigWendal MigraConfigWendal(db::Database& db, const std::function<QString(const QString&)>& leParametro,
                                        const QString& usuario)
{
    ConfigWendal c;
    for (const auto& [coluna, parametro] : ParametrosMigracaoWendal()) {
        const QString valor = leParametro(cr(parametro));
        const QString nome = cr(coluna);
        paraCadaColunaConfigWendal(c, [&](const QString& col, QString& membro) {
            if (col == nome) membro = valor;
        });
    }
    const ComandoConfigWendal cmd = ComandoGravaConfigWendal(db, c, usuario);
    try {
        db.exec(cmd.sql, cmd.parametros);
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        core::GravaLog(core::PastaBaseLavrix(), cr("Lavrix"), cr("Erro ao migrar dados : ") + msg);
        return {false, cr("Erro ao migrar configuração : ") + msg};
    }
    return {true, cr(" MIGRAÇÃO CONCLUÍDA.....")};
}

std::optional<IdentificacaoRemessaWendal> LeIdentificacaoRemessa(const QString& texto)
{
    const QString t = texto.trimmed();
    const QString linha = t.left(t.indexOf(QLatin1Char('\n')) < 0 ? t.size() : t.indexOf(QLatin1Char('\n'))).remove(QLatin1Char('\r'));
    if (linha.mid(2, 7) != cr("REMESSA")) return std::nullopt;
    return IdentificacaoRemessaWendal{linha.mid(25, 5), linha.mid(30, 8), linha.mid(317, 3)};
}

} // namespace lavrix::case_intake
