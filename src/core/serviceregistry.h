#pragma once
// Services a later subsystem offers to earlier ones. The interface (an
// abstract class) lives in a library both can see; the subsystem that
// implements it installs it at start with installService, and callers ask
// for it with service<I>() (nullptr while none is installed) or
// requireService<I>() (which tells the user the function is not available
// and ends the operation quietly).
#include <QString>

#include <memory>
#include <typeindex>

namespace lavrix::core {

// "Esta função não está disponível nesta versão do Lavrix."
QString notAvailableMessage();

namespace detail {
void setService(std::type_index type, std::shared_ptr<void> impl);
void* findService(std::type_index type);
} // namespace detail

// Installs (or, with nullptr, removes) the implementation of I.
template <class I>
void installService(std::shared_ptr<I> impl)
{
    detail::setService(std::type_index(typeid(I)), std::static_pointer_cast<void>(std::move(impl)));
}

template <class I>
I* service()
{
    return static_cast<I*>(detail::findService(std::type_index(typeid(I))));
}

// Shows the not-available message and throws the silent abort.
[[noreturn]] void serviceUnavailable();

template <class I>
I& requireService()
{
    if (I* s = service<I>()) return *s;
    serviceUnavailable();
}

} // namespace lavrix::core
