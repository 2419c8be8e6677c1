/*
 * Decides whether a client swap may go ahead and supplies its texts and its request.
 * OrigemTrocaLembrada is the one piece with state between clicks; the free functions work from
 * their arguments, and VerificaTrocaCliente also asks the database. A failed check comes back as a
 * value naming the field to focus, while a blank client code is thrown as ETroClienteError, so
 * callers have to handle both ways. Codes are trimmed both for the checks and for the request, so
 * what was checked is what is requested.
 */
#include "case_utilities/rules/trocacliente.h"

#include "core/routines/verificaregistros.h"

namespace lavrix::case_utilities {

void OrigemTrocaLembrada::IniciaTipoOrigem(const QString& cliente, const QString& conta, const QString& pasta)
{
    m_cliente = cliente;
    m_conta = conta;
    m_pasta = pasta;
}

bool OrigemTrocaLembrada::HabilitaTrocarCliente(const QString& cliente, const QString& conta, const QString& pasta)
{
    // Without this test a new object, whose three fields are empty, would equal an empty origin
    // and refuse it as a repeat.
    const bool lembradaVazia = m_cliente.isEmpty() && m_conta.isEmpty() && m_pasta.isEmpty();
    // The comparison is exact and untrimmed: after "12", the text "12 " counts as a new origin.
    if (!lembradaVazia && cliente == m_cliente && conta == m_conta && pasta == m_pasta) return false;
    IniciaTipoOrigem(cliente, conta, pasta);
    return true;
}

std::optional<RecusaTrocaCliente> VerificaTrocaCliente(db::Database& db, const CamposTrocaCliente& c)
{
    // A blank folder passes even when the not-found mark is set, as the folder is optional. This
    // refusal names no focus field.
    if (!c.pasta.isEmpty() && c.pastaNaoEncontrada)
        return RecusaTrocaCliente{QStringLiteral("Pasta inválida !\nFavor selecionar uma pasta válida ou deixar o campo em branco."),
                                  {}};
    if (!core::ExisteCliente(db, c.origem.trimmed()))
        return RecusaTrocaCliente{QStringLiteral("Cliente de origem não encontrado."), QStringLiteral("Edit1")};
    if (!core::ExisteCliente(db, c.destino.trimmed()))
        return RecusaTrocaCliente{QStringLiteral("Cliente de destino não encontrado."), QStringLiteral("Edit3")};
    // The account is optional and is looked up together with the client of its own side, so the
    // client checks come first.
    if (!c.contaOrigem.trimmed().isEmpty() && !ContaIdentExiste(db, c.origem.trimmed(), c.contaOrigem.trimmed()))
        return RecusaTrocaCliente{QStringLiteral("Conta identificadora ( origem ) não encontrada."), QStringLiteral("Edit2")};
    if (!c.contaDestino.trimmed().isEmpty() && !ContaIdentExiste(db, c.destino.trimmed(), c.contaDestino.trimmed()))
        return RecusaTrocaCliente{QStringLiteral("Conta identificadora ( destino ) não encontrada."), QStringLiteral("Edit4")};
    return std::nullopt;
}

void ExigeClientesTroca(const CamposTrocaCliente& c)
{
    // Spaces alone count as blank. With both codes blank only the origin's error is raised.
    if (c.origem.trimmed().isEmpty()) throw ETroClienteError(QStringLiteral("Necessário preencher o cliente de origem"));
    if (c.destino.trimmed().isEmpty()) throw ETroClienteError(QStringLiteral("Necessário preencher o cliente de Destino"));
}

QString PerguntaNomeNaoEncontrado(bool origem)
{
    return origem ? QStringLiteral("Descrição do Cliente de origem não encontrada. Deseja Continuar?")
                  : QStringLiteral("Descrição do Cliente de destino não encontrada. Deseja Continuar?");
}

QString ErroNomeNaoEncontrado(bool origem)
{
    return origem ? QStringLiteral("Cliente de Origem não encontrado") : QStringLiteral("Cliente de Destino não encontrado");
}

QString ConfirmacaoTrocaCliente(const QString& origem, const QString& destino)
{
    return QStringLiteral("Tem certeza que deseja trocar os processos do cliente ") + origem +
           QStringLiteral(" para o cliente ") + destino + QStringLiteral("?");
}

PedidoTrocaCliente PedidoDosCampos(const CamposTrocaCliente& c)
{
    // The names and the not-found mark stay behind; they serve the screen and have no place in the
    // request.
    PedidoTrocaCliente p;
    p.origem = c.origem.trimmed();
    p.contaOrigem = c.contaOrigem.trimmed();
    p.pasta = c.pasta.trimmed();
    p.destino = c.destino.trimmed();
    p.contaDestino = c.contaDestino.trimmed();
    p.fichasEDebites = c.fichasEDebites;
    return p;
}

QString TextoResultadoTrocaCliente(const ResultadoTrocaCliente& r, bool fichasEDebites)
{
    QString t = QStringLiteral("Resultado da troca de dados de cliente:\n- ");
    t += r.pastas > 0 ? QStringLiteral("Dados em PASTAS trocados com sucesso")
                      : QStringLiteral("Nenhum registro em PASTAS foi alterado");
    t += QLatin1Char('\n');
    // Without the flag the other two counts are ignored. With it, 3 folders, 0 expenses and 2 time
    // sheets give a success line, a "Nenhum registro em DEBITES" line and another success line.
    if (fichasEDebites) {
        t += QStringLiteral("- ");
        t += r.debites > 0 ? QStringLiteral("Dados em DEBITES trocados com sucesso")
                           : QStringLiteral("Nenhum registro em DEBITES foi alterado");
        t += QStringLiteral("\n- ");
        t += r.fichas > 0 ? QStringLiteral("Dados em FICHAS-TEMPO trocados com sucesso")
                          : QStringLiteral("Nenhum registro em FICHAS-TEMPO alterado");
    }
    return t;
}

} // namespace lavrix::case_utilities
