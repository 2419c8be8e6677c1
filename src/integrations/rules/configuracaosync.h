#pragma once
// The synchronisation configuration's rules: the outbox keys, the insert
// marker, the checks of the server and of a configuration, the list of
// associated codes with its pending cancellations, and the support login
// that guards the hidden option.
#include "integrations/data/syncconfigdados.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace lavrix::integrations {

// "CodCliSync" + server + "Client;;;" + code.
QString ChaveCadastroSync(const QString& servidor, const QString& codigo);
// "DesChaveSync" + server + ";;;" + code.
QString ChaveCancelamentoSync(const QString& servidor, const QString& codigo);
// "NvReg" + ddmmyyyyhhmmss + user.
QString MarcadorInclusaoSync(const QDateTime& quando, const QString& usuario);

// The first failing check's message (empty when all pass).
QString ValidaServidorSync(const QString& endereco, int tipo);
bool EmailValidoSync(const QString& email);
struct FalhaConfigSync {
    QString mensagem;       // empty: the configuration may be saved
    bool noServidor = false; // the server address of the first page failed
};
FalhaConfigSync ValidaConfigSync(const QString& servidorEmpresa, const QString& enderecoCliente, int tipo);

// The associated codes of the configuration being edited and the
// cancellations waiting for the next save.
class ListaAssociacoesSync {
public:
    enum class Inclusao { Incluida, JaNaLista };
    void limpa();
    void carrega(std::vector<AssociacaoSync> entradas);
    // Adds an entry unless its code is listed; drops pending cancellations
    // of the code.
    Inclusao adiciona(const AssociacaoSync& a);
    // Removes the entry, queuing its cancellation with the server's key.
    void remove(int indice, const QString& servidorEmpresa);
    const std::vector<AssociacaoSync>& entradas() const { return m_entradas; }
    const std::vector<CancelamentoSync>& cancelamentos() const { return m_cancelamentos; }
    bool contem(const QString& codigo) const;

private:
    std::vector<AssociacaoSync> m_entradas;
    std::vector<CancelamentoSync> m_cancelamentos;
};

// The support login of the hidden option: the user name (without regard to
// case) and password of the installation settings Sync/UsuarioSuporte and
// Sync/SenhaSuporte (an Argon2id hash). Five failures in a run refuse every
// later try without asking.
class AcessoSuporteSync {
public:
    static constexpr int MaxFalhas = 5;
    static constexpr const char* ChaveUsuario = "Sync/UsuarioSuporte";
    static constexpr const char* ChaveSenha = "Sync/SenhaSuporte";
    static bool bloqueado();
    static bool confere(const QString& usuario, const QString& senha);
    // Tests: a new run.
    static void reinicia();
};

} // namespace lavrix::integrations
