#include "registries/rules/fornec_regras.h"

#include "registries/rules/ajusteregistros.h"
#include "core/audit/audit.h"
#include "core/routines/configuracaorotinas.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/log.h"
#include "core/routines/trocacodigo.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "registries/rules/cliente_regras.h"
#include "registries/rules/cliente_regras_gravacao.h"
#include "registries/rules/cliente_regras_pesquisa.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::registries {

namespace {

using db::SqlCondition;

const QString kProcTrocaFornec = QStringLiteral("SP_Rirod_troca_Codigo_Cliente");
const QString kArquivoAuditFornec = QStringLiteral("TCliFor");

using ::lavrix::text::s;
db::Params cod(const QString& codigo) { return {{QStringLiteral("c"), codigo}}; }

struct ColunaFornec {
    const char* visao;
    const char* tabela;
    const char* padrao; // the table's default for a NOT NULL column
};
// Every written column of the supplier view and its Rirod_CliFor column.
constexpr ColunaFornec kColunas[] = {
    {"Codigo", "Codigo", nullptr},          {"Nome", "Nome", nullptr},
    {"Razao", "Razao", nullptr},            {"Endereco", "Endereco", nullptr},
    {"Numero", "Numero", nullptr},          {"Complemento", "Complemento", nullptr},
    {"Bairro", "Bairro", nullptr},          {"Cidade", "Cidade", nullptr},
    {"Cep", "Cep", nullptr},                {"Estado", "UF", nullptr},
    {"IE", "Inscricao", nullptr},           {"InscricaoM", "InscricaoM", nullptr},
    {"Fone1", "Fone1", nullptr},            {"Fone2", "Fone2", nullptr},
    {"Fax", "Fax", nullptr},                {"E_mail", "E_mail", nullptr},
    {"Contato", "Contato", nullptr},        {"Obs", "Obs", nullptr},
    {"DataCad", "Dt_cad", nullptr},         {"StatusCliente", "Status", "'Ativo'"},
    {"Status", "StatusFornecedor", "'Ativo'"}, {"Cad_por", "Cad_por", nullptr},
    {"Unidade", "Unidade", nullptr},        {"TipoCF", "TipoCF", "'F'"},
    {"cf_codcontabil", "cf_codcontabil", nullptr}, {"F_CODCONTABIL", "F_CODCONTABIL", nullptr},
    {"FN_CodContabil_Desp", "FN_CodContabil_Desp", nullptr}, {"Retem", "Retem", "1"},
    {"RetemFor", "RetemFor", "0"},          {"R_IRRF", "R_IRRF", nullptr},
    {"R_CSLL", "R_CSLL", nullptr},          {"R_COFINS", "R_COFINS", nullptr},
    {"R_PIS", "R_PIS", nullptr},            {"R_ISS", "R_ISS", nullptr},
    {"R_INSS", "R_INSS", nullptr},          {"Banco", "banco", nullptr},
    {"Agencia", "agencia", nullptr},        {"Conta", "conta", nullptr},
    {"Cod_Imposto", "cod_imposto", nullptr}, {"ING", "Ing", "0"},
    {"b_numerobanco", "b_numerobanco", nullptr}, {"b_agencia", "b_agencia", nullptr},
    {"b_agencia_dv", "b_agencia_dv", nullptr}, {"b_conta", "b_conta", nullptr},
    {"b_conta_dv", "b_conta_dv", nullptr},  {"b_tipoconta", "b_tipoconta", nullptr},
};

QString valor(const ColunaFornec& c)
{
    const QString p = QLatin1Char(':') + QString::fromLatin1(c.visao).toLower();
    return c.padrao ? QStringLiteral("COALESCE(%1, %2)").arg(p, QLatin1String(c.padrao)) : p;
}

SqlCondition comeca(const QString& coluna, const QString& textoRegras)
{
    return textoRegras.isEmpty() ? SqlCondition() : SqlCondition::startsWith(coluna, textoRegras);
}

QString textoRegras(const db::RecordSet& r, const char* campo) { return r.value(QString::fromLatin1(campo)).toString(); }

void recusaFornec() { throw ui::Abort(); }

} // namespace

void ConfiguraGravacaoFornec(db::RecordSet& r)
{
    QStringList cols, vals, sets;
    for (const ColunaFornec& c : kColunas) {
        cols << QLatin1String(c.tabela);
        vals << valor(c);
        sets << QStringLiteral("%1 = %2").arg(QLatin1String(c.tabela), valor(c));
    }
    r.setKeyFields({QStringLiteral("id_cliente")});
    r.setInsertSql(QStringLiteral("INSERT INTO Rirod_CliFor (%1) VALUES (%2) RETURNING id_cliente, Dt_cad AS DataCad, "
                                  "Status AS StatusCliente, StatusFornecedor AS Status, TipoCF, Ing AS ING, Retem, RetemFor")
                       .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    r.setUpdateSql(QStringLiteral("UPDATE Rirod_CliFor SET %1 WHERE id_cliente = :id_cliente").arg(sets.join(QStringLiteral(", "))));
    r.setDeleteSql(QStringLiteral("DELETE FROM Rirod_CliFor WHERE id_cliente = :old_id_cliente"));
}

bool PerfilUlmo(const QString& perfil) { return VarianteDoPerfil(perfil).ulmo; }
QString CodContabilFornecedorUlmo() { return QStringLiteral("2.1.1.01.001"); }

void PreencheNovoFornecedor(db::RecordSet& r, const NovoFornecedor& n)
{
    r.setValue(QStringLiteral("TipoCF"), QStringLiteral("F"));
    r.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
    r.setValue(QStringLiteral("StatusCliente"), QStringLiteral("Ativo"));
    if (!n.unidade.isEmpty()) r.setValue(QStringLiteral("Unidade"), n.unidade);
    if (PerfilUlmo(n.perfil)) r.setValue(QStringLiteral("cf_codcontabil"), CodContabilFornecedorUlmo());
    r.setValue(QStringLiteral("Cad_por"), n.usuario);
    r.setValue(QStringLiteral("RetemFor"), 0);
    r.setValue(QStringLiteral("Retem"), 1);
    r.setValue(QStringLiteral("ING"), 0);
    r.setValue(QStringLiteral("DataCad"), n.agora);
}

SqlCondition CondicaoPesquisaFornecedores(const FiltroFornecedores& f)
{
    SqlCondition c;
    if (f.nenhum) c &= SqlCondition(QStringLiteral("1 = 0"));
    c &= comeca(QStringLiteral("Nome"), f.nome);
    c &= comeca(QStringLiteral("Razao"), f.razao);
    c &= comeca(QStringLiteral("Contato"), f.contato);
    if (!f.contem.isEmpty()) {
        const QString t = QLatin1Char('%') + f.contem + QLatin1Char('%');
        c &= SqlCondition(QStringLiteral("(fold(Nome) LIKE fold(?) OR fold(Razao) LIKE fold(?))"), {t, t});
    }
    c &= comeca(QStringLiteral("Cidade"), f.cidade);
    c &= comeca(QStringLiteral("Codigo"), f.codigo);
    if (!f.uf.isEmpty()) c &= SqlCondition::equals(QStringLiteral("Estado"), f.uf);
    if (!f.unidade.isEmpty()) c &= CondicaoUnidade(f.unidade, true);
    if (!f.status.isEmpty() && f.status != QLatin1String("Todos")) c &= SqlCondition::equals(QStringLiteral("Status"), f.status);
    if (f.usarDatas && f.cadastroDe.isValid() && f.cadastroAte.isValid())
        c &= SqlCondition::halfOpen(QStringLiteral("DataCad"), QDateTime(f.cadastroDe, QTime(0, 0)),
                                    QDateTime(f.cadastroAte.addDays(1), QTime(0, 0)));
    return c;
}

QString ComandoPesquisaFornecedores(const FiltroFornecedores& f, const SqlCondition& condicao)
{
    QString ordem = QStringLiteral("Nome");
    if (f.ordem == s("Código")) ordem = QStringLiteral("Codigo");
    else if (f.ordem == s("Razão Social")) ordem = QStringLiteral("Razao");
    return QStringLiteral("-- Pesquisa de Fornecedores\nSELECT * FROM VW_Rirod_Fornec WHERE 1 = 1") + condicao.andClause() +
           QStringLiteral(" ORDER BY ") + ordem;
}

void ValidaGravacaoFornecedor(db::Database& db, db::RecordSet& r, const ContextoGravacaoFornec& c)
{
    const bool novo = r.state() == db::DataSetState::Insert;
    // 1. The code.
    if (!core::VerificaCodigoObrigatorio(QStringLiteral("Codigo"), c.tituloTela, r)) recusaFornec();
    // A new CPF or CNPJ under the check-digit rule as its digits, however it was punctuated.
    QString codigo = textoRegras(r, "Codigo").trimmed();
    if (novo && r.value(QStringLiteral("ING")).toInt() == 0 && core::LeConfiguracaoRotinas(db).cliCnpj == core::CliCNPJ_DigitoVerificador)
        codigo = core::SemPontuacaoCPFCNPJ(codigo);
    if (codigo != textoRegras(r, "Codigo")) r.setValue(QStringLiteral("Codigo"), codigo);
    // 2. The suppliers' accounting code of the Ulmo offices.
    if (PerfilUlmo(c.perfil) && textoRegras(r, "F_CODCONTABIL").trimmed().isEmpty())
        r.setValue(QStringLiteral("F_CODCONTABIL"), CodContabilFornecedorUlmo());
    // 3. CPF or CNPJ unless the supplier is abroad.
    if (r.value(QStringLiteral("ING")).toInt() == 0 && !core::ConfereCPFCNPJCampo(codigo)) recusaFornec();
    // 4. A changed code: every table follows before the row is written.
    if (!novo && !c.codigoInicial.isEmpty() && codigo != c.codigoInicial) {
        if (codigo.size() > TamanhoMaximoCodigoCliente) {
            ui::warning(s("O tamanho máximo do código é de %1 caracteres!").arg(TamanhoMaximoCodigoCliente));
            recusaFornec();
        }
        if (AdvogadoDoFornecedor(db, c.codigoInicial) &&
            !ui::confirm(s("O código anterior deste Fornecedor está associado a um Advogado. \rO código do advogado "
                           "permanecerá o anterior. \rMudar o código do fornecedor mesmo assim?"),
                         s("Fornecedor/Advogado"), ui::PromptKind::Warning))
            recusaFornec();
        if (!core::TrocaCodigo(db, kProcTrocaFornec, c.codigoInicial, codigo, false)) recusaFornec();
    }
}

ResultadoExclusaoFornec ExcluiFornecedor(db::Database& db, const QString& codigo)
{
    db::Query q = db.query(QStringLiteral("SELECT TipoCF, Nome, Razao FROM VW_Rirod_Fornec WHERE Codigo = :c"));
    q.bind(cod(codigo));
    q.exec();
    if (!q.next()) return ResultadoExclusaoFornec::Cancelado;
    const QString tipo = q.value(0).toString();
    const QString nome = q.value(1).toString();
    const QString razao = q.value(2).toString();
    const QString pergunta = AdvogadoDoFornecedor(db, codigo)
                                 ? s("Existe um Advogado de mesmo código deste Fornecedor. Ao apagar o Fornecedor, o "
                                     "Advogado ainda permanecerá. Apagar Fornecedor mesmo assim(não recomendado)?")
                                 : s("Apagar este registro (não recomendado)?");
    if (!ui::confirm(pergunta)) return ResultadoExclusaoFornec::Cancelado;
    bool manterCliente = false;
    if (tipo == QLatin1String("A"))
        manterCliente = !ui::confirm(s("Este fornecedor consta na tabela de clientes. Deseja remover o cliente também?"));
    try {
        if (core::VerificaVinculosExclusao(db, tipo, codigo, false)) return ResultadoExclusaoFornec::Recusado;
        db::Transaction t(db);
        if (manterCliente) db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'C' WHERE Codigo = :c"), cod(codigo));
        else core::ApagaCliFor(db, codigo);
        core::GravaSeg(kArquivoAuditFornec, QStringLiteral("Apagar"), codigo, nome, razao, Currency());
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, QStringLiteral("Erro ao apagar o fornecedor %1: %2").arg(codigo, QString::fromUtf8(e.what())));
        ui::error(s("Fornecedor não pode ser apagado pois podem haver lançamentos para o mesmo."));
        return ResultadoExclusaoFornec::Recusado;
    }
    return manterCliente ? ResultadoExclusaoFornec::MantidoComoCliente : ResultadoExclusaoFornec::Apagado;
}

bool TrocaCodigoFornecedor(db::Database& db, const QString& antigo, const QString& novo)
{
    if (novo.size() > TamanhoMaximoCodigoCliente) {
        ui::warning(s("O tamanho máximo do código é de %1 caracteres!").arg(TamanhoMaximoCodigoCliente));
        return false;
    }
    if (novo.isEmpty()) return false;
    if (db.scalar(QStringLiteral("SELECT 1 FROM VW_Rirod_Fornec WHERE Codigo = :c"), cod(novo)).isValid()) {
        ui::warning(s("Código já cadastrado!"));
        return false;
    }
    if (AdvogadoDoFornecedor(db, antigo) &&
        !ui::confirm(s("O código ") + antigo + s(" deste Fornecedor está associado a um Advogado. ") + QStringLiteral("\r") +
                         s("O código do advogado permanecerá o anterior. ") + QStringLiteral("\r") +
                         s("Mudar o código do fornecedor para ") + novo + s(" mesmo assim?"),
                     s("Fornecedor/Advogado")))
        return false;
    if (!core::TrocaCodigo(db, kProcTrocaFornec, antigo, novo, true)) return false;
    ui::information(s("Código alterado com sucesso!"));
    return true;
}

bool CopiaFornecedorParaCliente(db::Database& db, const QString& codigo, const QString& perfil)
{
    if (codigo.isEmpty()) return false;
    if (!ui::confirm(s("Deseja Copiar este Fornecedor para o arquivo de Clientes?"))) return false;
    if (PerfilUlmo(perfil))
        db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'A', cf_codcontabil = '1.1.2.01.001' WHERE Codigo = :c"), cod(codigo));
    else
        db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'A' WHERE Codigo = :c"), cod(codigo));
    if (AjusteDosRegistros(perfil).contaBancariaNaCopia) {
        // The client's own bank account; a failure leaves the copy done.
        try {
            db::Transaction t(db);
            db.exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, DaEmpresa, Caixa) "
                                   "SELECT Codigo, Nome, 1, 0 FROM Rirod_CliFor WHERE Codigo = :c"),
                    cod(codigo));
            db.exec(QStringLiteral("UPDATE Rirod_CliFor SET ContaBancaria = Codigo WHERE Codigo = :c"), cod(codigo));
            t.commit();
        } catch (const std::exception& e) {
            core::GravaLog({}, {}, QStringLiteral("Conta bancária do fornecedor %1 não criada: %2").arg(codigo, QString::fromUtf8(e.what())));
        }
    }
    return true;
}

bool SomenteFornecedor(db::Database& db, const QString& codigo)
{
    if (codigo.isEmpty()) return false;
    if (!ui::confirm(s("Deseja remover este Fornecedor do cadastro de Clientes e mantê-lo somente como fornecedor?")))
        return false;
    db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'F' WHERE Codigo = :c"), cod(codigo));
    return true;
}

QString StatusPagar(int status, const QDate& vencimento, const QDate& hoje)
{
    if (status <= 2) return vencimento.isValid() && vencimento < hoje ? QStringLiteral("Atraso") : QStringLiteral("Aberto");
    if (status == 3) return QStringLiteral("Pag.Parcial");
    if (status == 4) return QStringLiteral("Pago");
    return {};
}

QColor CorPagar(int status, const QDate& vencimento, const QDate& hoje)
{
    if (status <= 2 && vencimento.isValid() && vencimento < hoje) return QColor(Qt::red);
    if (status == 4) return QColor(0xC0, 0xC0, 0xC0);
    return QColor(Qt::black);
}

std::pair<QString, QString> DocumentoDoNumero(const QString& numero)
{
    const int i = numero.indexOf(QLatin1Char('-'));
    if (i < 0) return {numero.trimmed(), QString()};
    return {numero.left(i).trimmed(), numero.mid(i + 1).trimmed()};
}

} // namespace lavrix::registries
