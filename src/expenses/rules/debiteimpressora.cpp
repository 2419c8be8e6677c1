/*
 * Turns the page counts of printer accounts into expense records. The typed fields are checked
 * first, then VerificaClientesImpressora pairs the accounts with their clients, and
 * CriaDebiteImpressora takes one such pair per call. Refusals come back as text in the result
 * structs for the caller to show. Nothing is remembered between calls, so the values common to a
 * run travel in ExecucaoDebiteImpressora.
 */
#include "expenses/rules/debiteimpressora.h"

#include "expenses/data/debites.h"
#include "expenses/rules/debite.h"

#include "core/access/access.h"
#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/routines/ajusteperfil.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"

namespace lavrix::expenses {

namespace {

// Names a behaviour that varies by installation. CriaDebiteImpressora looks it up in the table
// below by x.instalacao, so another installation gets it through a new row.
enum class DiferencaImpressora { SemContaESolicitante };

// Yelvar's clients are not asked for an account or a requester here.
const std::vector<core::LinhaDiferenca<DiferencaImpressora>> kDiferencasImpressora{
    {"Yelvar", DiferencaImpressora::SemContaESolicitante},
};

QString contaImpressoraTexto(const TotalImpressao& t)
{
    return QStringLiteral("Número: ") + QString::number(t.codigo) + QStringLiteral(" (") + t.nome + QStringLiteral(")");
}

} // namespace

std::optional<Currency> ValorUnitarioImpressora(const QString& texto) { return Currency::parseBr(texto.trimmed()); }

std::optional<RecusaDebiteImpressora> VerificaCamposDebiteImpressora(const CamposDebiteImpressora& c)
{
    if (c.advogado.isEmpty() || c.tipoDeb.isEmpty() || c.setor.isEmpty())
        return RecusaDebiteImpressora{QStringLiteral("Todos os campos devem ser preenchidos.")};
    // A trailing dot marks a group of sectors: "1.02." is refused and "1.02.001" passes.
    if (c.setor.endsWith(QLatin1Char('.'))) return RecusaDebiteImpressora{QStringLiteral("Não é permitido grupo como Setor de Custo")};
    if (c.arquivo.trimmed().isEmpty()) return RecusaDebiteImpressora{QStringLiteral("Favor informar o arquivo.")};
    // Only the form of the number is tested, not its size: any value that parses is accepted.
    if (!ValorUnitarioImpressora(c.valorUnitario)) return RecusaDebiteImpressora{QStringLiteral("Valor incompatível.")};
    return std::nullopt;
}

ClientesImpressora VerificaClientesImpressora(db::Database& db, const std::vector<TotalImpressao>& contas)
{
    ClientesImpressora r;
    for (const TotalImpressao& t : contas) {
        const std::optional<ClienteImpressora> cliente = ClienteDaContaImpressora(db, t.codigo);
        if (!cliente) {
            r.recusa = RecusaDebiteImpressora{
                QStringLiteral("Não foi encontrado cliente na base de dados com as seguintes informações:\r") + contaImpressoraTexto(t)};
            // The accounts paired before this one stay in r.contas, so the caller must look at
            // recusa before using the list.
            return r;
        }
        // The refusal is looked up only for a client not flagged active, and the account is still
        // accepted when the lookup returns nothing. Its text goes into antes, to be shown before
        // the message that names the account.
        const std::optional<QString> inativo = cliente->ativo ? std::nullopt : core::RecusaClienteInativo(db, cliente->codigo);
        if (inativo) {
            r.recusa = RecusaDebiteImpressora{QStringLiteral("O problema ocorreu com o cliente ") + contaImpressoraTexto(t),
                                              ui::PromptKind::Warning, *inativo};
            return r;
        }
        r.contas.push_back({t, *cliente});
    }
    return r;
}

QString HistoricoDebiteImpressora(const QDateTime& agora, const QString& usuario)
{
    return QStringLiteral("Ficha inserida em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" por ") +
           usuario;
}

QString MensagemFinalDebiteImpressora()
{
    return QStringLiteral("Os debites foram criados. Favor verificar a obrigatoriedade de\rPastas, Solicitantes e Conta Identificadora.");
}

ResultadoDebiteImpressora CriaDebiteImpressora(db::Database& db, const ContaClienteImpressora& conta,
                                               const ExecucaoDebiteImpressora& x)
{
    ResultadoDebiteImpressora r;
    const QDate data = x.agora.date();
    // This exit leaves mensagem empty, as success does, so the caller must test numero to know
    // whether the expense was saved.
    if (!x.ignoraFechamento && !core::VerificaMesFechado(data.startOfDay())) return r;
    // The expense built below carries neither an account identifier nor a requester, so a client
    // that demands one is refused unless the installation has this difference.
    if (!core::DiferencaDoPerfil(kDiferencasImpressora, x.instalacao, DiferencaImpressora::SemContaESolicitante)) {
        if (conta.cliente.exigeConta) {
            r.mensagem = QStringLiteral("E necessario preencher a conta/identificador do cliente");
            return r;
        }
        if (conta.cliente.exigeSolicitante) {
            r.mensagem = QStringLiteral("E necessario preencher o solicitante.");
            return r;
        }
    }
    const Currency quantidade(conta.conta.paginas);
    Currency unitarioCliente = x.valorUnitario;
    // With forcaContrato off the pointer stays null, the contract is not consulted and
    // valorContrato stays empty.
    core::RegrasContrato* regras = x.forcaContrato ? core::service<core::RegrasContrato>() : nullptr;
    std::optional<Currency> valorContrato;
    if (regras) {
        core::PedidoDespesa p;
        p.chaves = core::ChavesContrato{QString(), conta.cliente.codigo, QString(), x.setor};
        p.advogado = x.advogado;
        p.tipoDespesa = x.tipoDeb;
        p.data = data;
        // The contract is asked about the total at the typed price: 50 pages at 0,10 give 5,00.
        p.valorTotal = CalculaTotaisDebite(quantidade, x.valorUnitario, x.valorUnitario).valorAdv;
        p.valorUnitario = x.valorUnitario;
        p.quantidade = quantidade.toDouble();
        const core::ResultadoDespesa c = regras->Get_Despesa_Autorizada(db, p);
        if (!c.autorizada) {
            r.mensagem = c.mensagem;
            return r;
        }
        valorContrato = c.valorCliente;
    }
    // The typed price wins over the contract's: 0,10 typed against 0,25 in the contract keeps
    // 0,10. With 0 typed, the client's unit value becomes 0,25 while the lawyer's stays 0.
    if (unitarioCliente == Currency()) {
        if (valorContrato && *valorContrato > Currency()) unitarioCliente = *valorContrato;
        else unitarioCliente = x.valorUnitario;
    }
    // Asked again just before the write and without relying on the ativo flag, which was read
    // earlier, when the accounts were paired.
    if (const std::optional<QString> inativo = core::RecusaClienteInativo(db, conta.cliente.codigo)) {
        r.mensagem = *inativo;
        return r;
    }
    NovoDebite n;
    n.advogado = x.advogado;
    n.cliente = conta.cliente.codigo;
    n.data = data;
    n.tipo = QStringLiteral("D");
    n.tipoDeb = x.tipoDeb;
    n.setor = x.setor;
    n.status = 0;
    n.hist = HistoricoDebiteImpressora(x.agora, x.usuario);
    n.usuario = x.usuario;
    n.quantidade = quantidade;
    n.valorUnitarioAdv = x.valorUnitario;
    n.valorUnitarioCliente = unitarioCliente;
    // Needed only for the audit row, and worked out by the shared rule, so 0 pages count as 1 here
    // too.
    const Currency valorT = CalculaTotaisDebite(quantidade, x.valorUnitario, unitarioCliente).valorT;
    // The expense and its audit row share one transaction, so neither is committed without the
    // other. The number is handed back only after the commit.
    db::Transaction t(db);
    const int numero = InsereDebite(db, n);
    core::GravaSegNaConexao(db, x.usuario, QStringLiteral("TDebite"), QStringLiteral("Inserir"), QString::number(numero), x.advogado,
                            conta.cliente.codigo, valorT);
    t.commit();
    r.numero = numero;
    return r;
}

} // namespace lavrix::expenses
