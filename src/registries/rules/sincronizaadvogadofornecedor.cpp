#include "registries/rules/sincronizaadvogadofornecedor.h"

#include "core/routines/cpfcnpj.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::registries {

namespace {

// The lawyer's name and corporate name hold 50 characters on the lawyer
// screen; the supplier's hold 100.
constexpr int kTamanhoNomeAdvogado = 50;

struct Par {
    const char* advogado;
    const char* fornecedor; // Rirod_CliFor
};
// The compared and copied fields, lawyer column first.
constexpr Par kCampos[] = {
    {"Nome", "Nome"},     {"Razao", "Razao"}, {"Endereco", "Endereco"}, {"Bairro", "Bairro"},
    {"Cidade", "Cidade"}, {"Cep", "Cep"},     {"UF", "UF"},             {"Fone1", "Fone1"},
    {"Fone2", "Fone2"},   {"Fax", "Fax"},     {"Numero_End", "Numero"}, {"Complemento", "Complemento"},
};
constexpr int kNumCampos = int(std::size(kCampos));

using ::lavrix::text::s;

db::Params codSincronizaadvogadofornecedor(const QString& codigo) { return {{QStringLiteral("c"), codigo}}; }

bool temLinha(db::Database& db, const QString& sql, const QString& codigo)
{
    if (codigo.isEmpty() || !core::VerificaCPFCNPJ(codigo)) return false;
    return db.scalar(sql, codSincronizaadvogadofornecedor(codigo)).isValid();
}

// The lawyer's and the record's fields side by side; empty when either row
// is missing.
struct Comparacao {
    bool achou = false;
    QStringList advogado, fornecedor;
    bool difere() const { return achou && advogado != fornecedor; }
};

Comparacao compara(db::Database& db, const QString& codigo)
{
    QStringList cols;
    for (const Par& p : kCampos) cols << QStringLiteral("COALESCE(a.%1, '')").arg(QLatin1String(p.advogado));
    for (const Par& p : kCampos) cols << QStringLiteral("COALESCE(c.%1, '')").arg(QLatin1String(p.fornecedor));
    db::Query q = db.query(QStringLiteral("SELECT %1 FROM Rirod_Advogado a JOIN Rirod_CliFor c ON c.Codigo = a.Codigo "
                                          "WHERE a.Codigo = :c")
                               .arg(cols.join(QStringLiteral(", "))));
    q.bind(codSincronizaadvogadofornecedor(codigo));
    q.exec();
    Comparacao r;
    if (!q.next()) return r;
    r.achou = true;
    for (int i = 0; i < kNumCampos; ++i) {
        r.advogado << q.value(i).toString();
        r.fornecedor << q.value(kNumCampos + i).toString();
    }
    return r;
}

// One statement: the Rirod_CliFor row takes the lawyer's fields as stored.
void copiaAdvogadoParaFornecedor(db::Database& db, const QString& codigo)
{
    QStringList sets;
    for (const Par& p : kCampos)
        sets << QStringLiteral("%1 = (SELECT a.%2 FROM Rirod_Advogado a WHERE a.Codigo = :c)")
                    .arg(QLatin1String(p.fornecedor), QLatin1String(p.advogado));
    db.exec(QStringLiteral("UPDATE Rirod_CliFor SET %1 WHERE Codigo = :c").arg(sets.join(QStringLiteral(", "))), codSincronizaadvogadofornecedor(codigo));
}

bool pergunta(const QString& texto, const char* titulo)
{
    return ui::confirm(texto, s(titulo), ui::PromptKind::Warning);
}

} // namespace

bool FornecedorDoAdvogado(db::Database& db, const QString& codigo)
{
    return temLinha(db, QStringLiteral("SELECT 1 FROM VW_Rirod_Fornec WHERE Codigo = :c"), codigo);
}

bool AdvogadoDoFornecedor(db::Database& db, const QString& codigo)
{
    return temLinha(db, QStringLiteral("SELECT 1 FROM Rirod_Advogado WHERE Codigo = :c"), codigo);
}

bool AdvogadoFornecedorDiferem(db::Database& db, const QString& codigo) { return compara(db, codigo).difere(); }

bool AdvogadoParaFornecedor(db::Database& db, const QString& codigo, ModoSincronizacao modo, bool& insercao)
{
    const bool botao = modo == ModoSincronizacao::Botao;
    if (!core::VerificaCPFCNPJ(codigo)) {
        if (botao)
            ui::information(s("O código do Advogado não é um CPF/CNPJ válido. Não é possível identificar se já existe um "
                              "Fornecedor relacionado ao Advogado."));
        return false;
    }
    if (!db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Advogado WHERE Codigo = :c"), codSincronizaadvogadofornecedor(codigo)).isValid()) return false;
    db::Query f = db.query(QStringLiteral("SELECT Nome, Razao FROM VW_Rirod_Fornec WHERE Codigo = :c"));
    f.bind(codSincronizaadvogadofornecedor(codigo));
    f.exec();
    if (f.next()) {
        const Comparacao c = compara(db, codigo);
        if (!c.difere()) return false;
        const QString texto = s("Foi encontrado um fornecedor cadastrado no sistema com este CNPJ/CPF (") + codigo + s("): ") +
                              QStringLiteral("\r") + s("Nome: ") + f.value(0).toString() + QStringLiteral("\r") +
                              s("Razão: ") + f.value(1).toString() + QStringLiteral("\r") +
                              s("Deseja copiar Nome, Razão, Endereço e Telefones de advogado para fornecedor? ");
        if (!pergunta(texto, "Sincronizar Advogado/Fornecedor")) return false;
        copiaAdvogadoParaFornecedor(db, codigo);
        ui::information(s("Nome, Razão e Endereço e Telefones de advogado copiados para fornecedor."));
        return true;
    }
    // No supplier: made on the button, or offered after an insert.
    if (!botao && !insercao) return false;
    if (!botao && !pergunta(s("Criar um Fornecedor a partir deste advogado? "), "Criar Advogado/Fornecedor")) return false;
    insercao = false;
    db::Query c = db.query(QStringLiteral("SELECT Nome, Razao FROM Rirod_CliFor WHERE Codigo = :c"));
    c.bind(codSincronizaadvogadofornecedor(codigo));
    c.exec();
    if (c.next()) {
        // The code is a client: it becomes client and supplier.
        const bool copiar =
            compara(db, codigo).difere() &&
            pergunta(s("Já existia um cliente cadastrado no sistema com este CNPJ/CPF, o mesmo passou a ser "
                       "cliente/fornecedor: \rNome: ") +
                         c.value(0).toString() + QStringLiteral("\r") + s("Razão: ") + c.value(1).toString() +
                         QStringLiteral("\r") +
                         s("Deseja copiar Nome, Razão, Endereço e Telefones do advogado para este cliente/fornecedor? "),
                     "Sincronizar Advogado/Fornecedor");
        db::Transaction t(db);
        if (copiar) copiaAdvogadoParaFornecedor(db, codigo);
        db.exec(QStringLiteral("UPDATE Rirod_CliFor SET TipoCF = 'A' WHERE Codigo = :c"), codSincronizaadvogadofornecedor(codigo));
        t.commit();
    } else {
        db.exec(QStringLiteral(
                    "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Bairro, Cidade, CEP, UF, Fone1, Fone2, Fax, "
                    "Obs, Status, Cad_por, TipoCF, SolicitanteFT, SolicitanteDB, StatusFornecedor, Orgao_Publico, Numero, "
                    "Complemento) "
                    "SELECT Codigo, Nome, Razao, Endereco, Bairro, Cidade, Cep, UF, Fone1, Fone2, Fax, Obs, "
                    "COALESCE(Status, 'Ativo'), Cad_por, 'F', 0, 0, 'Ativo', 0, Numero_End, Complemento "
                    "FROM Rirod_Advogado WHERE Codigo = :c"),
                codSincronizaadvogadofornecedor(codigo));
    }
    ui::information(s("Fornecedor criado a partir de advogado."));
    return true;
}

bool FornecedorParaAdvogado(db::Database& db, const QString& codigo)
{
    if (!AdvogadoDoFornecedor(db, codigo)) return false;
    const Comparacao c = compara(db, codigo);
    if (!c.difere()) return false;
    const QString texto = s("Foi encontrado um advogado cadastrado no sistema com este CNPJ/CPF (") + codigo + s("): ") +
                          QStringLiteral("\r") + s("Nome: ") + c.advogado.value(0) + QStringLiteral("\r") + s("Razão: ") +
                          c.advogado.value(1) + QStringLiteral("\r") +
                          s("Deseja copiar Nome, Razão e Endereço e Telefones de fornecedor para advogado? ");
    if (!pergunta(texto, "Sincronizar Fornecedor/Advogado")) return false;
    // The lawyer's names are narrower: refuse rather than cut them.
    static const char* const rotulos[] = {"Nome", "Razão Social"};
    for (int i = 0; i < 2; ++i) {
        if (c.fornecedor.value(i).size() > kTamanhoNomeAdvogado) {
            ui::warning(s("O campo \"%1\" do fornecedor tem mais de %2 caracteres e não cabe no advogado. "
                          "Os dados não foram copiados.")
                            .arg(s(rotulos[i]))
                            .arg(kTamanhoNomeAdvogado));
            return false;
        }
    }
    QStringList sets;
    db::Params p = codSincronizaadvogadofornecedor(codigo);
    for (int i = 0; i < kNumCampos; ++i) {
        const QString nome = QStringLiteral("v%1").arg(i);
        sets << QStringLiteral("%1 = :%2").arg(QLatin1String(kCampos[i].advogado), nome);
        p.insert(nome, c.fornecedor.value(i));
    }
    db.exec(QStringLiteral("UPDATE Rirod_Advogado SET %1 WHERE Codigo = :c").arg(sets.join(QStringLiteral(", "))), p);
    ui::information(s("Nome, Razão e Endereço e Telefones de fornecedor copiados para advogado."));
    return true;
}

} // namespace lavrix::registries
