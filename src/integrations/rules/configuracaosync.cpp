/*
 * Builds the text keys of the synchronisation, checks its inputs, keeps the list of associated
 * codes while it is edited, and guards the support login. Adding and removing codes changes memory
 * only: removals queue cancellations that the caller reads through cancelamentos() when it saves.
 * The login counts failures in one counter shared by the whole process.
 */
#include "integrations/rules/configuracaosync.h"

#include "core/routines/installation.h"
#include "shell/security/passwordhash.h"

#include <algorithm>
#include <atomic>

namespace lavrix::integrations {

namespace {
QString txtSyncRegras(const char* t) { return QString::fromUtf8(t); }
std::atomic<int> falhasSuporteSync{0};
} // namespace

QString ChaveCadastroSync(const QString& servidor, const QString& codigo)
{
    return txtSyncRegras("CodCliSync") + servidor + txtSyncRegras("Client;;;") + codigo;
}

QString ChaveCancelamentoSync(const QString& servidor, const QString& codigo)
{
    return txtSyncRegras("DesChaveSync") + servidor + txtSyncRegras(";;;") + codigo;
}

QString MarcadorInclusaoSync(const QDateTime& quando, const QString& usuario)
{
    // hh without an AM/PM mark runs from 00 to 23, and day, month, hour, minute and second are
    // zero-padded, so the user name starts right after the 14 digits of the stamp.
    return txtSyncRegras("NvReg") + quando.toString(txtSyncRegras("ddMMyyyyhhmmss")) + usuario;
}

QString ValidaServidorSync(const QString& endereco, int tipo)
{
    if (endereco.trimmed().isEmpty()) return txtSyncRegras("Endereço do servidor inválido !");
    if (tipo < 0) return txtSyncRegras("Tipo do servidor inválido !");
    return {};
}

bool EmailValidoSync(const QString& email)
{
    return email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
}

FalhaConfigSync ValidaConfigSync(const QString& servidorEmpresa, const QString& enderecoCliente, int tipo)
{
    // The checks run in the order of the pages and the first failure wins. The true flag marks the
    // server address of the first page, which lets the caller show the right page. A negative tipo
    // means that nothing is selected.
    if (servidorEmpresa.trimmed().isEmpty()) return {txtSyncRegras("Endereço do servidor (SERVER) inválido !"), true};
    if (enderecoCliente.trimmed().isEmpty()) return {txtSyncRegras("Endereço do servidor inválido !"), false};
    if (tipo < 0) return {txtSyncRegras("Tipo de servidor não selecionado !"), false};
    return {};
}

void ListaAssociacoesSync::limpa()
{
    m_entradas.clear();
    m_cancelamentos.clear();
}

// Replaces the entries but leaves the queued cancellations alone; limpa empties both.
void ListaAssociacoesSync::carrega(std::vector<AssociacaoSync> entradas) { m_entradas = std::move(entradas); }

bool ListaAssociacoesSync::contem(const QString& codigo) const
{
    return std::any_of(m_entradas.begin(), m_entradas.end(), [&](const AssociacaoSync& a) { return a.codigo == codigo; });
}

ListaAssociacoesSync::Inclusao ListaAssociacoesSync::adiciona(const AssociacaoSync& a)
{
    if (contem(a.codigo)) return Inclusao::JaNaLista;
    m_entradas.push_back(a);
    // A code removed and added again before the save must not be cancelled, so its queued
    // cancellation goes away here.
    std::erase_if(m_cancelamentos, [&](const CancelamentoSync& c) { return c.codigo == a.codigo; });
    return Inclusao::Incluida;
}

void ListaAssociacoesSync::remove(int indice, const QString& servidorEmpresa)
{
    if (indice < 0 || indice >= int(m_entradas.size())) return;
    // The code is copied before the erase, which destroys the entry. Later entries move down by
    // one: after removing index 0 of A, B, the entry B has index 0. Indexes out of range are
    // ignored.
    const QString codigo = m_entradas[size_t(indice)].codigo;
    m_cancelamentos.push_back({codigo, ChaveCancelamentoSync(servidorEmpresa, codigo)});
    m_entradas.erase(m_entradas.begin() + indice);
}

bool AcessoSuporteSync::bloqueado() { return falhasSuporteSync.load() >= MaxFalhas; }

bool AcessoSuporteSync::confere(const QString& usuario, const QString& senha)
{
    // A blocked call returns before the settings are read and does not raise the counter.
    if (bloqueado()) return false;
    const QString esperado = core::InstallationSettings::value(txtSyncRegras(ChaveUsuario)).toString();
    const QString hash = core::InstallationSettings::value(txtSyncRegras(ChaveSenha)).toString();
    // An empty configured user name refuses every login, even one with an empty name typed. The
    // password is verified only once the name matches. Either mismatch counts as one failure, and
    // a success does not lower the count.
    const bool ok = !esperado.isEmpty() && usuario.compare(esperado, Qt::CaseInsensitive) == 0 &&
                    shell::verifyPassword(hash, senha);
    if (!ok) ++falhasSuporteSync;
    return ok;
}

void AcessoSuporteSync::reinicia() { falhasSuporteSync = 0; }

} // namespace lavrix::integrations
